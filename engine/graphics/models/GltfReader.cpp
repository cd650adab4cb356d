/*
 * Builds a tree of template objects with meshes, materials and textures from a glTF file, or reads
 * a single clip from it. GltfReader::Read parses the file and lets a ModelBuilder create the nodes
 * first and bind the skins afterwards; shared assets are cached by their index in the file, and a
 * failure destroys what was made. When the tree stands, the meshes are given a common ModelMeshes
 * source, which parses the file again when their data is needed. The parsed model lives only as
 * long as the call or the refill that uses it.
 */
#include "engine/graphics/models/GltfReader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <iterator>

#include "engine/core/log/Log.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/models/GltfAccessor.h"
#include "engine/graphics/models/GltfAnimationReader.h"
#include "engine/graphics/models/GltfFile.h"
#include "engine/graphics/models/GltfMeshReader.h"
#include "engine/graphics/models/GltfSpace.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Hierarchy.h"

namespace Engine {

using GltfSpace::Mirrored;

namespace {

// glTF weights run to 1 and the renderer's to 100, so 0.5 becomes 50. GltfAnimationReader keys
// blend shapes on the same scale, and the two must stay equal.
constexpr float c_WholeBlendShape = 100.0f;
constexpr int c_TransparentQueue = 3000;

/// Whatever is built so far; destroyed unless the whole file was read.
class Leftovers {
public:
    // Runs when a ModelBuilder goes away, also while an error unwinds out of Build. A Ref may
    // already be empty by then, hence the test.
    ~Leftovers() {
        if (m_Keep) {
            return;
        }
        for (const Ref<Object>& object : m_Objects) {
            if (object) {
                DestroyImmediate(object.Get());
            }
        }
    }

    // Returns its argument so that a creation call can be wrapped in it; the object is then
    // recorded before a later step can throw.
    template <class T>
    Ref<T> Add(Ref<T> object) {
        m_Objects.push_back(object);
        return object;
    }

    void Keep() { m_Keep = true; }
    const std::vector<Ref<Object>>& Objects() const { return m_Objects; }

private:
    std::vector<Ref<Object>> m_Objects;
    bool m_Keep = false;
};

/// Builds the assets and objects of one parsed file.
class ModelBuilder {
public:
    explicit ModelBuilder(const tinygltf::Model& model) : m_Model(model) {}

    // The root is recorded first and the nodes hang below it, so they need no entries of their
    // own. Keep comes last: an error in any node or skin before it leads to the destruction of the
    // root and the assets.
    Ref<GameObject> Build(const std::string& name) {
        m_Root = m_Made.Add(Hierarchy::CreateTemplate(name));
        for (const int node : GltfFile::RootNodes(m_Model)) {
            BuildNode(node, m_Root->GetTransform(), 0);
        }
        for (const auto& [renderer, skin] : m_Skinned) {
            BindSkin(*renderer, skin);
        }
        m_Made.Keep();
        return m_Root;
    }

    const std::map<int, Ref<Mesh>>& Meshes() const { return m_Meshes; }
    /// The root and every asset made for it.
    const std::vector<Ref<Object>>& Made() const { return m_Made.Objects(); }

private:
    void BuildNode(int index, Transform* parent, int depth) {
        const tinygltf::Node& node = GltfElement(m_Model.nodes, index, "node");
        if (m_Nodes.contains(index)) {
            throw ModelError(fmt::format("node {} is reached twice", index));
        }
        if (depth > GltfFile::c_DeepestNode) {
            throw ModelError(fmt::format("node {} lies deeper than {} nodes", index, GltfFile::c_DeepestNode));
        }
        const Ref<GameObject> object = Hierarchy::CreateTemplate(GltfFile::NodeName(m_Model, index), parent);
        // Stored before the children are visited, so that a child list leading back here meets the
        // test above instead of recursing on. BindSkin later finds its bones in this map.
        m_Nodes[index] = object->GetTransform();
        Place(node, *object->GetTransform());
        if (node.mesh >= 0) {
            AddRenderer(node, *object);
        }
        for (const int child : node.children) {
            BuildNode(child, object->GetTransform(), depth + 1);
        }
    }

    static void Place(const tinygltf::Node& node, Transform& transform) {
        if (node.matrix.size() == 16) {
            Matrix4x4 matrix;
            for (int index = 0; index < 16; ++index) {
                // glTF stores matrices column by column, and the first subscript of a glm matrix
                // is the column: element 12 goes to matrix[3][0], the x of the translation.
                matrix[index / 4][index % 4] = static_cast<float>(node.matrix[index]);
            }
            matrix = Mirrored(matrix);
            // The length of a column is the scale along that axis: (0, 2, 0) gives 2. Dividing the
            // columns by these lengths leaves the plain rotation that quat_cast expects.
            const Vector3 scale(glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])),
                                glm::length(Vector3(matrix[2])));
            const glm::mat3 rotation(Vector3(matrix[0]) / scale.x, Vector3(matrix[1]) / scale.y,
                                     Vector3(matrix[2]) / scale.z);
            transform.SetLocalPosition(Vector3(matrix[3]));
            transform.SetLocalRotation(glm::quat_cast(rotation));
            transform.SetLocalScale(scale);
            return;
        }
        if (node.translation.size() == 3) {
            transform.SetLocalPosition(
                Mirrored(Vector3(node.translation[0], node.translation[1], node.translation[2])));
        }
        if (node.rotation.size() == 4) {
            // Mirroring z turns a rotation about x or y the other way.
            const Quaternion rotation(static_cast<float>(node.rotation[3]), static_cast<float>(-node.rotation[0]),
                                      static_cast<float>(-node.rotation[1]), static_cast<float>(node.rotation[2]));
            transform.SetLocalRotation(glm::normalize(rotation));
        }
        if (node.scale.size() == 3) {
            // Scale needs no mirroring, because flipping z twice, before and after a scale along
            // the axes, cancels out.
            transform.SetLocalScale(Vector3(node.scale[0], node.scale[1], node.scale[2]));
        }
    }

    void AddRenderer(const tinygltf::Node& node, GameObject& object) {
        const tinygltf::Mesh& source = GltfElement(m_Model.meshes, node.mesh, "mesh");
        const Ref<Mesh> mesh = MeshOf(node.mesh);
        std::vector<Ref<Material>> materials;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // One material for each primitive, repeats included, since the position in this list
            // selects the submesh.
            materials.push_back(MaterialOf(primitive.material));
        }
        const Edition edition = CreationEdition();
        // Blend shapes need the skinned renderer even without a skin; such an object gets its
        // weights below but no bones.
        if (node.skin < 0 && mesh->BlendShapeCount() == 0) {
            Hierarchy::Attach(object, TypeOf<MeshFilter>(), edition).As<MeshFilter>()->SetSharedMesh(mesh.Get());
            Hierarchy::Attach(object, TypeOf<MeshRenderer>(), edition).As<Renderer>()->SetSharedMaterials(materials);
            return;
        }
        const Ref<SkinnedMeshRenderer> renderer =
            Hierarchy::Attach(object, TypeOf<SkinnedMeshRenderer>(), edition).As<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh.Get());
        renderer->SetSharedMaterials(materials);
        // A node's own weights take the place of the mesh's defaults. The loop stops at the
        // shorter of the two counts, so surplus weights are ignored and shapes without one are
        // left as they are.
        const std::vector<double>& weights = node.weights.empty() ? source.weights : node.weights;
        for (int shape = 0; shape < std::min(mesh->BlendShapeCount(), static_cast<int>(weights.size())); ++shape) {
            renderer->SetBlendShapeWeight(shape, static_cast<float>(weights[shape]) * c_WholeBlendShape);
        }
        if (node.skin >= 0) {
            m_Skinned.emplace_back(renderer, node.skin);
        }
    }

    /// Once all nodes exist, since a skin may name bones anywhere in the tree.
    void BindSkin(SkinnedMeshRenderer& renderer, int index) {
        const tinygltf::Skin& skin = GltfElement(m_Model.skins, index, "skin");
        std::vector<Ref<Transform>> bones;
        for (const int joint : skin.joints) {
            if (!m_Nodes.contains(joint)) {
                throw ModelError(fmt::format("skin {} names node {}, which is not in the scene", index, joint));
            }
            // The order of skin.joints has to be kept, as the bone numbers in the vertices are
            // positions in this list.
            bones.push_back(m_Nodes[joint]);
        }
        const Ref<Mesh> mesh = renderer.SharedMesh();
        // Without inverse bind matrices glTF means identity for each joint, so the list starts out
        // that way.
        std::vector<Matrix4x4> poses(bones.size(), Matrix4x4(1.0f));
        if (skin.inverseBindMatrices >= 0) {
            poses = GltfAccessor(m_Model, skin.inverseBindMatrices).Matrices();
            if (poses.size() != bones.size()) {
                throw ModelError(
                    fmt::format("skin {} has {} bones and {} bind poses", index, bones.size(), poses.size()));
            }
            std::ranges::transform(poses, poses.begin(), [](const Matrix4x4& pose) { return Mirrored(pose); });
        }
        // The mesh reader does not know which skin a mesh will meet, so bone numbers are tested
        // here: with 20 bones, 19 passes and 20 is refused.
        for (const BoneWeight& weight : mesh->BoneWeights()) {
            if (std::ranges::any_of(weight.Bones,
                                    [&bones](int bone) { return bone >= static_cast<int>(bones.size()); })) {
                throw ModelError(fmt::format("a vertex of '{}' names a bone that skin {} lacks", mesh->Name(), index));
            }
        }
        // Nodes can share a mesh, so it may already have poses from a skin bound earlier; those
        // stay.
        if (mesh->BindPoses().empty()) {
            mesh->SetBindPoses(std::move(poses));
        }
        renderer.SetBones(std::move(bones));
        // The skin's named skeleton comes first, then its first joint. The -1 for a skin without
        // joints is no key of m_Nodes, so no root bone is set; the same goes for a skeleton
        // outside the scene.
        const int root = skin.skeleton >= 0 ? skin.skeleton : (skin.joints.empty() ? -1 : skin.joints.front());
        if (m_Nodes.contains(root)) {
            renderer.SetRootBone(m_Nodes[root].Get());
        }
    }

    // Nodes that name the same mesh share one asset. It is recorded in m_Made before it is filled,
    // so an error in the mesh data still destroys it.
    Ref<Mesh> MeshOf(int index) {
        if (m_Meshes.contains(index)) {
            return m_Meshes[index];
        }
        const tinygltf::Mesh& source = GltfElement(m_Model.meshes, index, "mesh");
        const Ref<Mesh> mesh =
            m_Made.Add(Mesh::Create(source.name.empty() ? fmt::format("Mesh {}", index) : source.name));
        GltfMeshReader(m_Model).Read(index, *mesh);
        return m_Meshes[index] = mesh;
    }

    Ref<Material> MaterialOf(int index) {
        if (m_Materials.contains(index)) {
            return m_Materials[index];
        }
        // Primitives without a material carry a negative index; the default made for them is
        // cached under that index like the others.
        if (index < 0) {
            const Ref<Material> material = m_Made.Add(Material::Create(Shader::Find("Lit").Get()));
            material->SetName("Default");
            return m_Materials[index] = material;
        }
        const tinygltf::Material& source = GltfElement(m_Model.materials, index, "material");
        const Ref<Material> material = m_Made.Add(Material::Create(ShaderOf(source).Get()));
        m_Materials[index] = material;
        material->SetName(source.name.empty() ? fmt::format("Material {}", index) : source.name);
        const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
        if (pbr.baseColorFactor.size() == 4) {
            material->SetColor(
                "_BaseColor",
                Color(static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                      static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])));
        }
        material->SetFloat("_Metallic", static_cast<float>(pbr.metallicFactor));
        // Smoothness is the opposite of glTF's roughness: 0.3 becomes 0.7.
        material->SetFloat("_Smoothness", 1.0f - static_cast<float>(pbr.roughnessFactor));
        if (pbr.baseColorTexture.index >= 0) {
            material->SetTexture("_BaseMap", TextureOf(pbr.baseColorTexture.index).Get());
        }
        if (source.normalTexture.index >= 0) {
            material->SetTexture("_BumpMap", TextureOf(source.normalTexture.index).Get());
        }
        if (source.emissiveTexture.index >= 0) {
            material->SetTexture("_EmissionMap", TextureOf(source.emissiveTexture.index).Get());
        }
        if (source.emissiveFactor.size() == 3) {
            material->SetColor("_EmissionColor", Color(static_cast<float>(source.emissiveFactor[0]),
                                                       static_cast<float>(source.emissiveFactor[1]),
                                                       static_cast<float>(source.emissiveFactor[2])));
        }
        SetSurface(source, *material);
        return material;
    }

    /// "Lit", unless the material's extras name another shader ({"shader": "Avatar/Lit"}) that exists.
    Ref<Shader> ShaderOf(const tinygltf::Material& source) const {
        if (source.extras.Has("shader") && source.extras.Get("shader").IsString()) {
            const std::string& name = source.extras.Get("shader").Get<std::string>();
            if (const Ref<Shader> shader = Shader::Find(name)) {
                return shader;
            }
            // A missing shader costs a warning and not the model, which goes on with "Lit".
            Log::Warning(fmt::format("The model's material '{}' names the missing shader '{}'", source.name, name));
        }
        return Shader::Find("Lit");
    }

    // An opaque, single-sided material passes through unchanged. MASK cuts pixels off by their
    // alpha, while BLEND mixes them with what is already drawn; it therefore stops writing depth
    // and moves to the transparent queue.
    static void SetSurface(const tinygltf::Material& source, Material& material) {
        if (source.doubleSided) {
            material.SetInt("_Cull", static_cast<int>(CullMode::Off));
        }
        if (source.alphaMode == "MASK") {
            material.EnableKeyword("_ALPHATEST_ON");
            material.SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
        } else if (source.alphaMode == "BLEND") {
            material.EnableKeyword("_SURFACE_TYPE_TRANSPARENT");
            material.SetFloat("_Surface", 1.0f);
            material.SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
            material.SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
            material.SetInt("_ZWrite", 0);
            material.SetRenderQueue(c_TransparentQueue);
            material.SetOverrideTag("RenderType", "Transparent");
        }
    }

    Ref<Texture2D> TextureOf(int index) {
        if (m_Textures.contains(index)) {
            return m_Textures[index];
        }
        const tinygltf::Texture& source = GltfElement(m_Model.textures, index, "texture");
        const tinygltf::Image& image = GltfElement(m_Model.images, source.source, "image");
        // image.image holds the encoded file as KeepImageFile stored it, not pixels, so it goes to
        // the call that takes a file's bytes.
        const Ref<Texture2D> texture = m_Made.Add(Texture2D::CreateFromFile(image.image, true));
        texture->SetName(image.name.empty() ? fmt::format("Texture {}", index) : image.name);
        texture->SetFilter(FilterMode::Trilinear);
        // Repeat is the glTF default and applies when the texture names no sampler.
        TextureWrapMode wrap = TextureWrapMode::Repeat;
        if (source.sampler >= 0) {
            const int mode = GltfElement(m_Model.samplers, source.sampler, "sampler").wrapS;
            wrap = mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? TextureWrapMode::Clamp
                   : mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrapMode::Mirror
                                                                   : TextureWrapMode::Repeat;
        }
        texture->SetWrap(wrap);
        return m_Textures[index] = texture;
    }

    const tinygltf::Model& m_Model;
    Leftovers m_Made;
    Ref<GameObject> m_Root;
    std::map<int, Ref<Transform>> m_Nodes;
    std::map<int, Ref<Mesh>> m_Meshes;
    std::map<int, Ref<Material>> m_Materials;
    std::map<int, Ref<Texture2D>> m_Textures;
    // Renderers with the index of their skin, collected while the nodes are built and bound at the
    // end of Build.
    std::vector<std::pair<Ref<SkinnedMeshRenderer>, int>> m_Skinned;
};

/// Reads the meshes of a model again from its file: all of them at the first use of any, with one parse, since a body
/// that is shown uses them all. It holds no handle to them, which would keep them loaded: they hold it.
class ModelMeshes final : public MeshSource {
public:
    ModelMeshes(std::filesystem::path file, const std::map<int, Ref<Mesh>>& meshes) : m_File(std::move(file)) {
        for (const auto& [index, mesh] : meshes) {
            // The plain pointer does not keep the mesh loaded; the Lifetime beside it tells
            // whether the pointer may still be followed.
            m_Meshes.push_back({index, mesh.Get(), mesh->GetLifetime()});
        }
    }

    void Fill(Mesh& mesh) override {
        // The model is set only while an outer Fill is at work, so a call that arrives from its
        // loop below reads from the same parse and leaves the clean-up to the outer one.
        if (m_Model) {
            Read(mesh, *m_Model);
            return;
        }
        m_Model = GltfFile::Parse(m_File);
        // A shared_ptr calls its deleter even for a null pointer, so the parsed model is dropped
        // when this scope ends, by return or by error. If Parse itself throws, m_Model has not
        // been set.
        const std::shared_ptr<void> dropModel(nullptr, [this](void*) { m_Model.reset(); });
        Read(mesh, *m_Model);
        for (const Entry& other : m_Meshes) {
            // A mesh may have been destroyed since the model was read. Its lifetime is asked
            // before the pointer is used, and an expired or ended one is skipped.
            if (const std::shared_ptr<Lifetime> life = other.Life.lock(); life && life->alive) {
                other.Target->Load();
            }
        }
    }

private:
    struct Entry {
        int Index = 0;
        Mesh* Target = nullptr;
        std::weak_ptr<Lifetime> Life;
    };

    void Read(Mesh& mesh, const tinygltf::Model& model) const {
        // Finds the entry by the mesh's address alone, which gives the index that the mesh had in
        // the file.
        const auto found = std::ranges::find(m_Meshes, &mesh, &Entry::Target);
        if (found == m_Meshes.end()) {
            throw ModelError(fmt::format("the mesh '{}' is not one of {}", mesh.Name(), m_File.filename().string()));
        }
        GltfMeshReader(model).Read(found->Index, mesh);
    }

    std::filesystem::path m_File;
    std::vector<Entry> m_Meshes;
    std::unique_ptr<tinygltf::Model> m_Model;  // while the meshes are read
};

}  // namespace

// Adds the assets to made in the order of their creation and leaves out the root, which is the
// return value; a null made skips this. The builder refers to the parsed model, so the model is
// declared first and outlives it.
Ref<GameObject> GltfReader::Read(const std::filesystem::path& file, std::vector<Ref<Object>>* made) {
    const std::unique_ptr<tinygltf::Model> model = GltfFile::Parse(file);
    ModelBuilder builder(*model);
    const Ref<GameObject> root = builder.Build(file.stem().string());
    if (made != nullptr) {
        std::ranges::copy_if(builder.Made(), std::back_inserter(*made),
                             [&root](const Ref<Object>& object) { return object.Get() != root.Get(); });
    }
    // What a template holds until its first instance is shown: its meshes' lists are read again then.
    const auto source = std::make_shared<ModelMeshes>(file, builder.Meshes());
    // The meshes share one source, so that a refill for any of them can serve the others from the
    // same parse.
    for (const auto& [index, mesh] : builder.Meshes()) {
        mesh->Defer(source);
    }
    return root;
}

// Parses the file afresh and builds no objects. The clip's paths start below the root that Read
// would create, and the result is null when no animation matches the name.
Ref<AnimationClip> GltfReader::ReadClip(const std::filesystem::path& file, std::string_view name) {
    const std::unique_ptr<tinygltf::Model> model = GltfFile::Parse(file);
    return GltfAnimationReader(*model).Read(name);
}

}  // namespace Engine
