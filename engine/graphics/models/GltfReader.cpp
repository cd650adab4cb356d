#include "engine/graphics/models/GltfReader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/core/storage/Files.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/models/GltfAccessor.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Hierarchy.h"

namespace Engine {

namespace {

constexpr float c_WholeBlendShape = 100.0f;
constexpr int c_TransparentQueue = 3000;

/// Mirrors z, which turns glTF's right-handed space into this engine's left-handed one.
const Matrix4x4 c_Mirror = glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f));

Vector3 Mirrored(Vector3 vector) {
    return {vector.x, vector.y, -vector.z};
}

Matrix4x4 Mirrored(const Matrix4x4& matrix) {
    return c_Mirror * matrix * c_Mirror;
}

/// Whatever is built so far; destroyed unless the whole file was read.
class Leftovers {
public:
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

    template <class T>
    Ref<T> Add(Ref<T> object) {
        m_Objects.push_back(object);
        return object;
    }

    void Keep() { m_Keep = true; }

private:
    std::vector<Ref<Object>> m_Objects;
    bool m_Keep = false;
};

/// Reads only files in the model's own folder, so that a model cannot make the program read anything else.
struct FolderAccess {
    std::filesystem::path folder;

    std::optional<std::filesystem::path> Inside(const std::string& name) const {
        const std::filesystem::path relative(name);
        if (relative.is_absolute() || relative.has_root_name()) {
            return std::nullopt;
        }
        for (const std::filesystem::path& step : relative) {
            if (step == "..") {
                return std::nullopt;
            }
        }
        return folder / relative;
    }
};

bool FileExists(const std::string& name, void* access) {
    const auto inside = static_cast<FolderAccess*>(access)->Inside(name);
    return inside && std::filesystem::is_regular_file(*inside);
}

std::string ExpandFilePath(const std::string& name, void* /*access*/) {
    return name;
}

bool ReadWholeFile(std::vector<unsigned char>* bytes, std::string* error, const std::string& name, void* access) {
    const auto inside = static_cast<FolderAccess*>(access)->Inside(name);
    const std::optional<Bytes> file = inside ? Files::ReadBytes(*inside) : std::nullopt;
    if (!file) {
        *error += fmt::format("'{}' is not a file beside the model", name);
        return false;
    }
    bytes->assign(file->begin(), file->end());
    return true;
}

bool WriteWholeFile(std::string* error, const std::string& /*name*/, const std::vector<unsigned char>& /*bytes*/,
                    void* /*access*/) {
    *error += "a model is never written";
    return false;
}

/// Keeps an image's file as it is; Bitmap decodes it later, with the checks that every image gets.
bool KeepImageFile(tinygltf::Image* image, const int /*index*/, std::string* /*error*/, std::string* /*warning*/,
                   int /*width*/, int /*height*/, const unsigned char* bytes, int size, void* /*user*/) {
    image->image.assign(bytes, bytes + size);
    image->as_is = true;
    return true;
}

tinygltf::Model Parse(const std::filesystem::path& file) {
    FolderAccess access{file.parent_path()};
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepImageFile, nullptr);
    parser.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &access});
    const std::optional<Bytes> bytes = Files::ReadBytes(file);
    if (!bytes) {
        throw ModelError("the file cannot be read");
    }
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    const auto size = static_cast<unsigned int>(bytes->size());
    const bool isBinary = size >= 4 && std::equal(data, data + 4, "glTF");
    const bool parsed =
        isBinary ? parser.LoadBinaryFromMemory(&model, &error, &warning, data, size, "")
                 : parser.LoadASCIIFromString(&model, &error, &warning, reinterpret_cast<const char*>(data), size, "");
    if (!parsed) {
        const size_t end = error.find_last_not_of("\n ");
        throw ModelError(error.empty() ? "not a glTF file" : error.substr(0, end + 1));
    }
    return model;
}

template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        throw ModelError(fmt::format("there is no {} {}", what, index));
    }
    return list[index];
}

/// Builds the assets and objects of one parsed file.
class ModelBuilder {
public:
    explicit ModelBuilder(const tinygltf::Model& model) : m_Model(model) {}

    Ref<GameObject> Build(const std::string& name) {
        m_Root = m_Made.Add(Hierarchy::CreateTemplate(name));
        for (const int node : RootNodes()) {
            BuildNode(node, m_Root->GetTransform());
        }
        for (const auto& [renderer, skin] : m_Skinned) {
            BindSkin(*renderer, skin);
        }
        m_Made.Keep();
        return m_Root;
    }

private:
    std::vector<int> RootNodes() const {
        if (!m_Model.scenes.empty()) {
            const int scene = m_Model.defaultScene >= 0 ? m_Model.defaultScene : 0;
            return At(m_Model.scenes, scene, "scene").nodes;
        }
        std::set<int> children;
        for (const tinygltf::Node& node : m_Model.nodes) {
            children.insert(node.children.begin(), node.children.end());
        }
        std::vector<int> roots;
        for (int node = 0; node < static_cast<int>(m_Model.nodes.size()); ++node) {
            if (!children.contains(node)) {
                roots.push_back(node);
            }
        }
        return roots;
    }

    void BuildNode(int index, Transform* parent) {
        const tinygltf::Node& node = At(m_Model.nodes, index, "node");
        if (m_Nodes.contains(index)) {
            throw ModelError(fmt::format("node {} is reached twice", index));
        }
        const std::string name = node.name.empty() ? fmt::format("Node {}", index) : node.name;
        const Ref<GameObject> object = Hierarchy::CreateTemplate(name, parent);
        m_Nodes[index] = object->GetTransform();
        Place(node, *object->GetTransform());
        if (node.mesh >= 0) {
            AddRenderer(node, *object);
        }
        for (const int child : node.children) {
            BuildNode(child, object->GetTransform());
        }
    }

    static void Place(const tinygltf::Node& node, Transform& transform) {
        if (node.matrix.size() == 16) {
            Matrix4x4 matrix;
            for (int index = 0; index < 16; ++index) {
                matrix[index / 4][index % 4] = static_cast<float>(node.matrix[index]);
            }
            matrix = Mirrored(matrix);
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
            transform.SetLocalScale(Vector3(node.scale[0], node.scale[1], node.scale[2]));
        }
    }

    void AddRenderer(const tinygltf::Node& node, GameObject& object) {
        const tinygltf::Mesh& source = At(m_Model.meshes, node.mesh, "mesh");
        const Ref<Mesh> mesh = MeshOf(node.mesh);
        std::vector<Ref<Material>> materials;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            materials.push_back(MaterialOf(primitive.material));
        }
        const Edition edition = CreationEdition();
        if (node.skin < 0 && mesh->BlendShapeCount() == 0) {
            Hierarchy::Attach(object, TypeOf<MeshFilter>(), edition).As<MeshFilter>()->SetSharedMesh(mesh.Get());
            Hierarchy::Attach(object, TypeOf<MeshRenderer>(), edition).As<Renderer>()->SetSharedMaterials(materials);
            return;
        }
        const Ref<SkinnedMeshRenderer> renderer =
            Hierarchy::Attach(object, TypeOf<SkinnedMeshRenderer>(), edition).As<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh.Get());
        renderer->SetSharedMaterials(materials);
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
        const tinygltf::Skin& skin = At(m_Model.skins, index, "skin");
        std::vector<Ref<Transform>> bones;
        for (const int joint : skin.joints) {
            if (!m_Nodes.contains(joint)) {
                throw ModelError(fmt::format("skin {} names node {}, which is not in the scene", index, joint));
            }
            bones.push_back(m_Nodes[joint]);
        }
        const Ref<Mesh> mesh = renderer.SharedMesh();
        std::vector<Matrix4x4> poses(bones.size(), Matrix4x4(1.0f));
        if (skin.inverseBindMatrices >= 0) {
            poses = GltfAccessor(m_Model, skin.inverseBindMatrices).Matrices();
            if (poses.size() != bones.size()) {
                throw ModelError(
                    fmt::format("skin {} has {} bones and {} bind poses", index, bones.size(), poses.size()));
            }
            std::ranges::transform(poses, poses.begin(), [](const Matrix4x4& pose) { return Mirrored(pose); });
        }
        for (const BoneWeight& weight : mesh->BoneWeights()) {
            if (std::ranges::any_of(weight.Bones,
                                    [&bones](int bone) { return bone >= static_cast<int>(bones.size()); })) {
                throw ModelError(fmt::format("a vertex of '{}' names a bone that skin {} lacks", mesh->Name(), index));
            }
        }
        if (mesh->BindPoses().empty()) {
            mesh->SetBindPoses(std::move(poses));
        }
        renderer.SetBones(std::move(bones));
        const int root = skin.skeleton >= 0 ? skin.skeleton : (skin.joints.empty() ? -1 : skin.joints.front());
        if (m_Nodes.contains(root)) {
            renderer.SetRootBone(m_Nodes[root].Get());
        }
    }

    Ref<Mesh> MeshOf(int index) {
        if (m_Meshes.contains(index)) {
            return m_Meshes[index];
        }
        const tinygltf::Mesh& source = m_Model.meshes[index];
        const Ref<Mesh> mesh =
            m_Made.Add(Mesh::Create(source.name.empty() ? fmt::format("Mesh {}", index) : source.name));
        MeshData data;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            AddPrimitive(primitive, data);
        }
        mesh->SetVertices(std::move(data.positions));
        mesh->SetNormals(std::move(data.normals));
        mesh->SetTangents(std::move(data.tangents));
        mesh->SetColors(std::move(data.colors));
        for (int channel = 0; channel < Mesh::c_UVChannels; ++channel) {
            mesh->SetUV(channel, std::move(data.uvs[channel]));
        }
        if (!data.hasNormals) {
            mesh->RecalculateNormals();
        }
        for (size_t subMesh = 0; subMesh < data.triangles.size(); ++subMesh) {
            mesh->SetTriangles(std::move(data.triangles[subMesh]), static_cast<int>(subMesh));
        }
        mesh->SetBoneWeights(std::move(data.weights));
        for (size_t shape = 0; shape < data.shapes.size(); ++shape) {
            mesh->AddBlendShape(ShapeName(source, shape), data.shapes[shape].positions, data.shapes[shape].normals);
        }
        if (!data.hasTangents && !mesh->UV(0).empty()) {
            mesh->RecalculateTangents();
        }
        return m_Meshes[index] = mesh;
    }

    struct ShapeData {
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
    };

    /// The lists that a vertex has are filled for every vertex, so that primitives with and without them can meet.
    struct MeshData {
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
        std::vector<Vector4> tangents;
        std::vector<Color> colors;
        std::array<std::vector<Vector2>, Mesh::c_UVChannels> uvs;
        std::vector<BoneWeight> weights;
        std::vector<std::vector<int>> triangles;
        std::vector<ShapeData> shapes;
        bool hasNormals = false;
        bool hasTangents = false;
    };

    static std::string ShapeName(const tinygltf::Mesh& mesh, size_t shape) {
        const tinygltf::Value& names = mesh.extras.Get("targetNames");
        if (mesh.extras.Has("targetNames") && names.IsArray() && shape < names.ArrayLen() &&
            names.Get(static_cast<int>(shape)).IsString()) {
            return names.Get(static_cast<int>(shape)).Get<std::string>();
        }
        return fmt::format("Shape {}", shape);
    }

    std::optional<GltfAccessor> Attribute(const tinygltf::Primitive& primitive, const std::string& name,
                                          int count) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) {
            return std::nullopt;
        }
        GltfAccessor accessor(m_Model, found->second);
        if (accessor.Count() != count) {
            throw ModelError(fmt::format("{} has {} values for {} vertices", name, accessor.Count(), count));
        }
        return accessor;
    }

    template <class T, class Read>
    static void Append(std::vector<T>& list, size_t start, int count, const std::optional<GltfAccessor>& accessor,
                       const T& missing, Read read) {
        if (!accessor && list.empty()) {
            return;
        }
        list.resize(start, missing);
        if (!accessor) {
            list.resize(start + count, missing);
            return;
        }
        const auto values = read(*accessor);
        list.insert(list.end(), values.begin(), values.end());
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, MeshData& data) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
            throw ModelError(fmt::format("a primitive of mode {} has no triangles", primitive.mode));
        }
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) {
            throw ModelError("a primitive has no positions");
        }
        const GltfAccessor positions(m_Model, position->second);
        const int count = positions.Count();
        const size_t start = data.positions.size();
        if (start + count > static_cast<size_t>(std::numeric_limits<int>::max())) {
            throw ModelError("a mesh has too many vertices");
        }
        for (const Vector3& point : positions.Vector3s()) {
            data.positions.push_back(Mirrored(point));
        }
        const auto normals = Attribute(primitive, "NORMAL", count);
        data.hasNormals |= normals.has_value();
        Append(data.normals, start, count, normals, Vector3(0.0f), [](const GltfAccessor& accessor) {
            auto values = accessor.Vector3s();
            std::ranges::transform(values, values.begin(), [](Vector3 normal) { return Mirrored(normal); });
            return values;
        });
        const auto tangents = Attribute(primitive, "TANGENT", count);
        data.hasTangents |= tangents.has_value();
        Append(data.tangents, start, count, tangents, Vector4(1, 0, 0, 1), [](const GltfAccessor& accessor) {
            auto values = accessor.Vector4s();
            // The mirror turns the handedness of the tangent frame too.
            std::ranges::transform(values, values.begin(), [](Vector4 t) { return Vector4(t.x, t.y, -t.z, -t.w); });
            return values;
        });
        Append(data.colors, start, count, Attribute(primitive, "COLOR_0", count), Color::White(),
               [](const GltfAccessor& accessor) {
                   std::vector<Color> colors;
                   const bool hasAlpha = accessor.Width() == 4;
                   for (const Vector4& value : accessor.Vector4s()) {
                       colors.emplace_back(value.r, value.g, value.b, hasAlpha ? value.a : 1.0f);
                   }
                   return colors;
               });
        for (int channel = 0; channel < Mesh::c_UVChannels; ++channel) {
            Append(data.uvs[channel], start, count, Attribute(primitive, fmt::format("TEXCOORD_{}", channel), count),
                   Vector2(0.0f), [](const GltfAccessor& accessor) {
                       auto values = accessor.Vector2s();
                       std::ranges::transform(values, values.begin(),
                                              [](Vector2 uv) { return Vector2(uv.x, 1 - uv.y); });
                       return values;
                   });
        }
        AddBoneWeights(primitive, count, start, data);
        AddTriangles(primitive, count, start, data);
        AddShapes(primitive, count, start, data);
    }

    void AddBoneWeights(const tinygltf::Primitive& primitive, int count, size_t start, MeshData& data) const {
        const auto joints = Attribute(primitive, "JOINTS_0", count);
        const auto weights = Attribute(primitive, "WEIGHTS_0", count);
        if (joints.has_value() != weights.has_value()) {
            throw ModelError("a primitive has joints without weights or weights without joints");
        }
        Append(data.weights, start, count, joints, BoneWeight{}, [&weights, count](const GltfAccessor& accessor) {
            const std::vector<uint32_t> bones = accessor.Integers();
            const std::vector<float> strengths = weights->Floats(4);
            if (accessor.Width() != 4 || weights->Width() != 4) {
                throw ModelError("joints and weights come in fours");
            }
            std::vector<BoneWeight> list(count);
            for (int vertex = 0; vertex < count; ++vertex) {
                std::array<int, 4> order{0, 1, 2, 3};
                const float* strength = &strengths[vertex * 4];
                std::ranges::stable_sort(order, [strength](int a, int b) { return strength[a] > strength[b]; });
                const float sum = strength[0] + strength[1] + strength[2] + strength[3];
                for (int slot = 0; slot < 4; ++slot) {
                    const uint32_t bone = bones[vertex * 4 + order[slot]];
                    list[vertex].Bones[slot] = static_cast<int>(std::min<uint32_t>(bone, 0xFFFF));
                    list[vertex].Weights[slot] = sum > 0 ? strength[order[slot]] / sum : (slot == 0 ? 1.0f : 0.0f);
                }
            }
            return list;
        });
    }

    void AddTriangles(const tinygltf::Primitive& primitive, int count, size_t start, MeshData& data) const {
        std::vector<uint32_t> indices;
        if (primitive.indices >= 0) {
            indices = GltfAccessor(m_Model, primitive.indices).Integers();
        } else {
            indices.resize(count);
            std::iota(indices.begin(), indices.end(), 0u);
        }
        if (indices.size() % 3 != 0) {
            throw ModelError(fmt::format("a primitive has {} indices, which make no whole triangles", indices.size()));
        }
        std::vector<int>& triangles = data.triangles.emplace_back();
        triangles.reserve(indices.size());
        for (size_t corner = 0; corner < indices.size(); corner += 3) {
            // Mirrored triangles keep their front by running the other way.
            for (const uint32_t index : {indices[corner], indices[corner + 2], indices[corner + 1]}) {
                if (index >= static_cast<uint32_t>(count)) {
                    throw ModelError(fmt::format("a triangle names vertex {} of {}", index, count));
                }
                triangles.push_back(static_cast<int>(start + index));
            }
        }
    }

    void AddShapes(const tinygltf::Primitive& primitive, int count, size_t start, MeshData& data) const {
        const bool isFirst = start == 0;
        if (!isFirst && primitive.targets.size() != data.shapes.size()) {
            throw ModelError("the primitives of a mesh have different numbers of blend shapes");
        }
        data.shapes.resize(primitive.targets.size());
        for (size_t shape = 0; shape < primitive.targets.size(); ++shape) {
            tinygltf::Primitive target;
            target.attributes = primitive.targets[shape];
            ShapeData& into = data.shapes[shape];
            into.positions.resize(start, Vector3(0.0f));
            into.normals.resize(start, Vector3(0.0f));
            const auto positions = Attribute(target, "POSITION", count);
            const auto normals = Attribute(target, "NORMAL", count);
            for (const auto& [list, accessor] : {std::pair{&into.positions, &positions}, {&into.normals, &normals}}) {
                if (!accessor->has_value()) {
                    list->resize(start + count, Vector3(0.0f));
                    continue;
                }
                for (const Vector3& offset : (*accessor)->Vector3s()) {
                    list->push_back(Mirrored(offset));
                }
            }
        }
    }

    Ref<Material> MaterialOf(int index) {
        if (m_Materials.contains(index)) {
            return m_Materials[index];
        }
        const Ref<Shader> lit = Shader::Find("Lit");
        const Ref<Material> material = m_Made.Add(Material::Create(lit.Get()));
        m_Materials[index] = material;
        if (index < 0) {
            material->SetName("Default");
            return material;
        }
        const tinygltf::Material& source = At(m_Model.materials, index, "material");
        material->SetName(source.name.empty() ? fmt::format("Material {}", index) : source.name);
        const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
        if (pbr.baseColorFactor.size() == 4) {
            material->SetColor(
                "_BaseColor",
                Color(static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                      static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])));
        }
        material->SetFloat("_Metallic", static_cast<float>(pbr.metallicFactor));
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
        const tinygltf::Texture& source = At(m_Model.textures, index, "texture");
        const tinygltf::Image& image = At(m_Model.images, source.source, "image");
        const Ref<Texture2D> texture = m_Made.Add(Texture2D::Create(Bitmap::Decode(image.image), true));
        texture->SetName(image.name.empty() ? fmt::format("Texture {}", index) : image.name);
        texture->SetFilter(FilterMode::Trilinear);
        TextureWrapMode wrap = TextureWrapMode::Repeat;
        if (source.sampler >= 0) {
            const int mode = At(m_Model.samplers, source.sampler, "sampler").wrapS;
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
    std::vector<std::pair<Ref<SkinnedMeshRenderer>, int>> m_Skinned;
};

}  // namespace

Ref<GameObject> GltfReader::Read(const std::filesystem::path& file) {
    const tinygltf::Model model = Parse(file);
    return ModelBuilder(model).Build(file.stem().string());
}

}  // namespace Engine
