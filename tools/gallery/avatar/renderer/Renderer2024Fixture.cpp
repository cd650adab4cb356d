/*
 * Builds, without any content files, a simple 2024 body and a small catalogue of things it can
 * wear. The constructor makes the materials first, then the body from scaled spheres, and fills
 * the catalogue of its AvatarRender last. Meshes, textures, materials, props and collections are
 * entered in m_Made as they are created, and Destroy uses that list to release them after the
 * body. Looks refer to catalogue items by their position in a list, so the order in which items
 * are added has to agree with the constants that DressedLook and the rocker look use.
 */
#include "tools/gallery/avatar/renderer/Renderer2024Fixture.h"

#include <cmath>

#include "avatar/personalization/zr2024/PersonalizableAnimation.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/graphics/gpu/RenderState.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/Primitives.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Hierarchy.h"

namespace Gallery {
namespace {

using namespace Quorvel::ZR2024;
using Quorvel::DataAssets::Collections::ColorList;
using Quorvel::DataAssets::Variables::ColorReference;

// Width and height of a painted mask in texels. One texel covers 1/64 of the UV range, so a
// narrower band can fall between texel centres and leave the mask empty.
constexpr int c_MaskSize = 64;

/// Where a flat piece sits on the round head: `radius` from its centre at the height `height`, as far to the side as
/// `side` says, and the yaw that turns the piece along the head there, so that it does not stand off it when the head
/// turns.
struct OnHead {
    // The arc sine gives the angle around the vertical axis at which the piece sits, and the
    // cosine gives its depth, negative because the face looks toward negative z. `side` must not
    // exceed `radius` in size, or the arc sine has no value.
    OnHead(float side, float height, float radius) {
        const float across = std::asin(side / radius);
        center = {side, height, -radius * std::cos(across)};
        yaw = -glm::degrees(across);
    }

    Engine::Vector3 center;
    float yaw;
};

/// Vertices, normals, UVs and triangles of shapes put together into one mesh.
struct MeshParts {
    // The first three arrays run in parallel: entry i of each belongs to vertex i.
    std::vector<Engine::Vector3> vertices;
    std::vector<Engine::Vector3> normals;
    std::vector<Engine::Vector2> uv;
    // One index list for each submesh, all pointing into the same shared vertices.
    std::vector<std::vector<int>> triangles;

    /// The primitive sphere, scaled, turned about the vertical by `yaw` degrees and moved, as one more piece of a
    /// submesh.
    void AddSphere(int subMesh, Engine::Vector3 center, Engine::Vector3 scale, float yaw = 0.0f) {
        const Engine::Ref<Engine::Mesh> sphere = Engine::PrimitiveMesh(Engine::PrimitiveType::Sphere);
        const Engine::Quaternion turn = Engine::QuaternionMath::AngleAxis(yaw, {0, 1, 0});
        // The sphere's own indexes start at 0, so they are shifted by the number of vertices
        // already collected.
        const int first = static_cast<int>(vertices.size());
        for (int i = 0; i < sphere->VertexCount(); ++i) {
            // Scaled along its own axes first, then turned, then moved; turning before scaling
            // would skew the piece.
            vertices.push_back(center + turn * (sphere->Vertices()[i] * scale));
            // Normals are divided by the scale, not multiplied, so that they stay at right angles
            // to a flattened surface. At scale {1, 0.5, 1} a normal of (0.707, 0.707, 0) becomes
            // (0.707, 1.414, 0), which normalizes to about (0.447, 0.894, 0). No component of the
            // scale may be zero.
            normals.push_back(turn * glm::normalize(sphere->Normals()[i] / scale));
            uv.push_back(sphere->UV(0)[i]);
        }
        // Grows up to the asked submesh; any skipped on the way stay as empty lists.
        if (static_cast<int>(triangles.size()) <= subMesh) {
            triangles.resize(subMesh + 1);
        }
        for (int index : sphere->Triangles()) {
            triangles[subMesh].push_back(first + index);
        }
    }

    // Makes a new mesh at each call and does not enter it in m_Made; the caller does that.
    Engine::Ref<Engine::Mesh> Build(const std::string& name) const {
        Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create(name);
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUV(0, uv);
        // The submesh number decides which of the renderer's materials a piece gets, so the
        // materials have to be listed in this same order.
        for (int subMesh = 0; subMesh < static_cast<int>(triangles.size()); ++subMesh) {
            mesh->SetTriangles(triangles[subMesh], subMesh);
        }
        mesh->RecalculateBounds();
        return mesh;
    }
};

/// A blend shape that scales the whole mesh about a point.
void AddScaleShape(Engine::Mesh& mesh, std::string name, Engine::Vector3 center, Engine::Vector3 scale) {
    std::vector<Engine::Vector3> offsets;
    for (const Engine::Vector3& vertex : mesh.Vertices()) {
        // A blend shape stores how far each vertex moves, not where it ends up. Scaling by 1.22
        // about 0 takes a vertex at x = 0.5 to 0.61, so its offset is 0.11.
        offsets.push_back((vertex - center) * scale + center - vertex);
    }
    mesh.AddBlendShape(std::move(name), offsets);
}

// The settings work as a set: colours mix by alpha, and depth is not written, so that a
// see-through surface does not hide what is drawn behind it later. A lens of alpha 0.22 gives 22
// percent of its own colour and 78 percent of what is behind it.
void MakeTransparent(Engine::Material& material) {
    material.SetFloat("_Surface", 1.0f);
    material.SetInt("_SrcBlend", static_cast<int>(Engine::BlendFactor::SrcAlpha));
    material.SetInt("_DstBlend", static_cast<int>(Engine::BlendFactor::OneMinusSrcAlpha));
    material.SetInt("_ZWrite", 0);
    material.SetRenderQueue(3000);
}

// Works for any type with a default constructor and a PersonalizationID that takes a string, so
// that accessories, chromas, skins, titles and dances share it.
template <class T>
std::shared_ptr<T> Named(std::string id) {
    auto item = std::make_shared<T>();
    item->PersonalizationID = std::move(id);
    return item;
}

// The lists hold accessories through reference objects; AccessoryOf gets the accessory back with
// Value.
std::shared_ptr<AccessoryReference> Ref(std::shared_ptr<Accessory> accessory) {
    return std::make_shared<AccessoryReference>(std::move(accessory));
}

}  // namespace

Renderer2024Fixture::Renderer2024Fixture() {
    // MakeBody hands these materials and compositor lists to the renderers, so they have to exist
    // first.
    MakeMaterials();
    MakeBody();
}

Renderer2024Fixture::~Renderer2024Fixture() {
    // Destroy may already have been called by then; a second call finds an empty list.
    Destroy();
}

void Renderer2024Fixture::Destroy() {
    // The body goes before the meshes and materials that its renderers use.
    if (m_Body) {
        Engine::DestroyImmediate(m_Body.Get());
    }
    for (const Engine::Ref<Engine::Object>& object : m_Made) {
        // An object may have been destroyed elsewhere in the meantime, so each reference is
        // tested.
        if (object) {
            Engine::DestroyImmediate(object.Get());
        }
    }
    m_Made.clear();
}

// Makes a new material at each call, even for a name used before, and enters it in m_Made, so
// callers need not release it.
Engine::Ref<Engine::Material> Renderer2024Fixture::MakeLit(const std::string& name, const Engine::Color& color) {
    Engine::Ref<Engine::Material> material = Engine::Material::Create(Engine::Shader::Find("Lit").Get());
    material->SetName(name);
    material->SetColor("_BaseColor", color);
    material->SetFloat("_Smoothness", 0.55f);
    m_Made.push_back(material.Get());
    return material;
}

void Renderer2024Fixture::MakeMaterials() {
    m_Head = MakeLit("M_Head", Engine::Color::White());
    m_Eyelashes = MakeLit("M_Eyelashes", Engine::Color(0.1f, 0.08f, 0.1f));
    m_Hands = MakeLit("M_Hands", Engine::Color::White());
    m_Nails = MakeLit("M_Nails", Engine::Color(0.95f, 0.85f, 0.85f));
    // Gloves hide the nails through their alpha.
    MakeTransparent(*m_Nails);
    m_Eye = MakeLit("M_Eyes", Engine::Color(0.2f, 0.35f, 0.6f));
    for (const char* part : {"Albedo", "Smooth", "Normal"}) {
        // The pairs hold pointers to the two member lists, so that the additions below reach the
        // members and not copies.
        for (auto [prefix, list] : {std::pair("Head", &m_HeadCompositors), std::pair("Hands", &m_HandsCompositors)}) {
            // The name is put together from its parts, for example "ZR2024/AvatarHeadAlbedo". Both
            // lists end up in the order Albedo, Smooth, Normal.
            const Engine::Ref<Engine::Shader> shader =
                Engine::Shader::Find(std::string("ZR2024/Avatar") + prefix + part);
            Engine::Ref<Engine::Material> material = Engine::Material::Create(shader.Get());
            m_Made.push_back(material.Get());
            list->push_back(material);
        }
    }
}

Engine::Ref<Engine::Texture2D> Renderer2024Fixture::MakeMask(const std::string& name, float uMin, float uMax,
                                                             float vMin, float vMax, bool stripes) {
    Engine::Ref<Engine::Texture2D> texture = Engine::Texture2D::Create(c_MaskSize, c_MaskSize);
    texture->SetName(name);
    for (int y = 0; y < c_MaskSize; ++y) {
        for (int x = 0; x < c_MaskSize; ++x) {
            // Tested at the texel's centre. For the lips, u from 0.44 to 0.56 takes in x = 28
            // (0.445) to x = 35 (0.555), and v from 0.3 to 0.36 takes in y = 19 to y = 22: a patch
            // of 8 by 4 texels.
            const float u = (x + 0.5f) / c_MaskSize;
            const float v = (y + 0.5f) / c_MaskSize;
            const bool inside = u >= uMin && u <= uMax && v >= vMin && v <= vMax;
            // Bands of four rows: rows 0 to 3 are darkened to 0.75, rows 4 to 7 stay white, and so
            // on.
            const float shade = stripes && (y / 4) % 2 == 0 ? 0.75f : 1.0f;
            // Texels outside are white with zero alpha, not black, so that filtering at the
            // patch's edge does not bring in a dark rim.
            texture->SetPixel(x, y, inside ? Engine::Color(shade, shade, shade, 1.0f) : Engine::Color(1, 1, 1, 0));
        }
    }
    texture->Apply();
    m_Made.push_back(texture.Get());
    return texture;
}

// All texels are the same, so a tiny texture is enough. The colour's alpha is written too, which
// the gold lens relies on.
Engine::Ref<Engine::Texture2D> Renderer2024Fixture::MakeTint(const std::string& name, const Engine::Color& color) {
    Engine::Ref<Engine::Texture2D> texture = Engine::Texture2D::Create(4, 4);
    texture->SetName(name);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            texture->SetPixel(x, y, color);
        }
    }
    texture->Apply();
    m_Made.push_back(texture.Get());
    return texture;
}

// Sets only the albedo; whatever else a layer holds keeps its default.
std::shared_ptr<TextureASN> Renderer2024Fixture::MakeLayer(Engine::Texture2D* albedo) {
    auto layer = std::make_shared<TextureASN>();
    layer->Albedo = albedo;
    return layer;
}

// Takes null as well, which gives a variable whose layer has no albedo, as the plain glasses use.
// Only the variable is entered in m_Made here; the texture was entered by its maker.
Engine::Ref<TextureASNVariable> Renderer2024Fixture::MakeLayerVariable(Engine::Texture2D* albedo) {
    Engine::Ref<TextureASNVariable> variable = Engine::Create<TextureASNVariable>();
    variable->SetValue(MakeLayer(albedo));
    m_Made.push_back(variable.Get());
    return variable;
}

// The prop is entered in m_Made, but the mesh stays the caller's to enter. Materials go by
// submesh, in the order given.
Engine::Ref<Engine::GameObject> Renderer2024Fixture::MakeProp(const std::string& name, Engine::Mesh* mesh,
                                                              std::vector<Engine::Ref<Engine::Material>> materials,
                                                              bool skinned) {
    Engine::Ref<Engine::GameObject> prop = Engine::Hierarchy::CreateTemplate(name);
    // Blend shapes need the skinned renderer, so the hair with its "Flat" shape takes this way;
    // hats and glasses use a plain mesh filter and renderer.
    if (skinned) {
        auto renderer =
            Engine::Hierarchy::Attach(*prop, Engine::TypeOf<Engine::SkinnedMeshRenderer>(), Engine::Edition::ZR2024)
                .As<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterials(std::move(materials));
    } else {
        Engine::Hierarchy::Attach(*prop, Engine::TypeOf<Engine::MeshFilter>(), Engine::Edition::ZR2024)
            .As<Engine::MeshFilter>()
            ->SetSharedMesh(mesh);
        Engine::Hierarchy::Attach(*prop, Engine::TypeOf<Engine::MeshRenderer>(), Engine::Edition::ZR2024)
            .As<Engine::MeshRenderer>()
            ->SetSharedMaterials(std::move(materials));
    }
    m_Made.push_back(prop.Get());
    return prop;
}

void Renderer2024Fixture::MakeBody() {
    m_Body = Engine::Hierarchy::CreateTemplate("Body2024");
    // Attached before the parts are made, because the eyes and bones are written into it as they
    // are created.
    const Engine::Ref<AvatarRender> render =
        Engine::Hierarchy::Attach(*m_Body, Engine::TypeOf<AvatarRender>(), Engine::Edition::ZR2024).As<AvatarRender>();

    MeshParts headParts;
    headParts.AddSphere(0, {0, 0, 0}, {1, 1, 1});
    // Eyelashes: a dark arc above each eye, the head's second part, lying on the head.
    for (float side : {-1.0f, 1.0f}) {
        // For the right side, 0.16 / 0.465 is the sine of about 20.1 degrees, so the piece sits at
        // z = -0.437 with a yaw of -20.1 degrees; the left one mirrors it.
        const OnHead lashes(side * 0.16f, 0.2f, 0.465f);
        headParts.AddSphere(1, lashes.center, {0.17f, 0.03f, 0.04f}, lashes.yaw);
    }
    Engine::Ref<Engine::Mesh> headMesh = headParts.Build("Head");
    // The face presets in MakeCatalogue refer to these shapes by number and by name, so both have
    // to stay in step. The lashes are in the same mesh and stretch along with the head; the eyes
    // are objects of their own and do not.
    AddScaleShape(*headMesh, "Wide", {0, 0, 0}, {1.22f, 0.92f, 1.0f});
    AddScaleShape(*headMesh, "Long", {0, 0, 0}, {0.9f, 1.2f, 1.0f});
    m_Made.push_back(headMesh.Get());
    Engine::Ref<Engine::GameObject> head = Engine::Hierarchy::CreateTemplate("Head", m_Body->GetTransform());
    auto headRenderer =
        Engine::Hierarchy::Attach(*head, Engine::TypeOf<Engine::SkinnedMeshRenderer>(), Engine::Edition::ZR2024)
            .As<Engine::SkinnedMeshRenderer>();
    headRenderer->SetSharedMesh(headMesh.Get());
    headRenderer->SetSharedMaterials({m_Head, m_Eyelashes});

    MeshParts handParts;
    for (float side : {-1.0f, 1.0f}) {
        // Nails are submesh 0 and hands submesh 1, matching the material order set below. Swapping
        // one without the other would put the nail material on the hands.
        handParts.AddSphere(0, {side * 0.62f, -0.5f, -0.1f}, {0.1f, 0.05f, 0.1f});
        handParts.AddSphere(1, {side * 0.62f, -0.58f, 0.0f}, {0.24f, 0.3f, 0.2f});
    }
    Engine::Ref<Engine::Mesh> handsMesh = handParts.Build("Hands");
    m_Made.push_back(handsMesh.Get());
    Engine::Ref<Engine::GameObject> hands = Engine::Hierarchy::CreateTemplate("Hands", m_Body->GetTransform());
    auto handsRenderer =
        Engine::Hierarchy::Attach(*hands, Engine::TypeOf<Engine::SkinnedMeshRenderer>(), Engine::Edition::ZR2024)
            .As<Engine::SkinnedMeshRenderer>();
    handsRenderer->SetSharedMesh(handsMesh.Get());
    // The nails come first: the renderer's first material is the one that nails and gloves act on.
    handsRenderer->SetSharedMaterials({m_Nails, m_Hands});

    MeshParts eyeParts;
    eyeParts.AddSphere(0, {0, 0, 0}, {0.15f, 0.19f, 0.14f});
    // One mesh serves both eyes; only their positions differ.
    Engine::Ref<Engine::Mesh> eyeMesh = eyeParts.Build("Eye");
    m_Made.push_back(eyeMesh.Get());
    for (int eye = 0; eye < 2; ++eye) {
        Engine::Ref<Engine::GameObject> object =
            Engine::Hierarchy::CreateTemplate(eye == 0 ? "EyeL" : "EyeR", m_Body->GetTransform());
        // Half sunk in the head, so that a turned head keeps them inside its outline.
        object->GetTransform()->SetLocalPosition({eye == 0 ? -0.16f : 0.16f, 0.08f, -0.42f});
        auto renderer =
            Engine::Hierarchy::Attach(*object, Engine::TypeOf<Engine::SkinnedMeshRenderer>(), Engine::Edition::ZR2024)
                .As<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(eyeMesh.Get());
        renderer->SetSharedMaterials({m_Eye});
        // Index 0 is the eye at negative x and index 1 the one at positive x.
        render->EyesGeo[eye] = renderer;
    }

    // One bone for each accessory type whose items have props. The prop meshes are shaped around
    // their bone: a lens at height 0 on the glasses bone at 0.08 is level with the eyes, which
    // also sit at 0.08.
    for (auto [type, name, position] :
         {std::tuple(AccessoryType::Hairs, "HairBone", Engine::Vector3(0, 0, 0)),
          std::tuple(AccessoryType::Hats, "HatBone", Engine::Vector3(0, 0.4f, 0)),
          std::tuple(AccessoryType::Glasses, "GlassesBone", Engine::Vector3(0, 0.08f, 0))}) {
        Engine::Ref<Engine::GameObject> bone = Engine::Hierarchy::CreateTemplate(name, m_Body->GetTransform());
        bone->GetTransform()->SetLocalPosition(position);
        render->personalizationsBones.push_back(TypedBone{type, bone->GetTransform()});
    }

    render->HeadGeo = headRenderer;
    render->HandsGeo = handsRenderer;
    render->HeadCustomMats = m_HeadCompositors;
    render->HandsCustomMats = m_HandsCompositors;
    MakeCatalogue(*render);
}

void Renderer2024Fixture::MakeCatalogue(AvatarRender& render) {
    // The order of colours matters, since the entries in the looks below go with positions in
    // these lists.
    const auto palette = [this](std::vector<Engine::Color> colors) {
        Engine::Ref<ColorList> list = Engine::Create<ColorList>();
        for (const Engine::Color& color : colors) {
            list->Items().push_back(std::make_shared<ColorReference>(color));
        }
        m_Made.push_back(list.Get());
        return list;
    };
    // An item's place in `items` is the index that a look stores for it, so inserting one in the
    // middle shifts those after it. The type is written into the items here, which keeps them in
    // agreement with their list.
    const auto addList = [this, &render](AccessoryType type, std::vector<std::shared_ptr<Accessory>> items,
                                         std::vector<Engine::Ref<ColorList>> colors) {
        auto list = std::make_shared<AccessoriesList>();
        list->type = type;
        for (std::shared_ptr<Accessory>& item : items) {
            item->Type = type;
            list->personalizations.push_back(Ref(item));
        }
        list->colors = std::move(colors);
        // The same list object is shared with the renderer, so AccessoryOf reads what the body
        // uses and not a copy.
        m_Lists.push_back(list);
        render.accessoriesLists.push_back(std::make_shared<AccessoriesListReference>(list));
    };
    // Stands for wearing nothing. It goes first in its list, so that position 0 means none; types
    // without such an item, such as skin and eyebrows, have something at position 0.
    const auto empty = [](std::string id) {
        auto item = Named<Accessory>(std::move(id));
        item->IsEmpty = true;
        return item;
    };

    // Hair, with a "Flat" shape that a cap presses down.
    MeshParts bobParts;
    bobParts.AddSphere(0, {0, 0.1f, 0.04f}, {1.08f, 0.86f, 1.08f});
    Engine::Ref<Engine::Mesh> bobMesh = bobParts.Build("HairBob");
    AddScaleShape(*bobMesh, "Flat", {0, 0, 0}, {1.02f, 0.9f, 1.02f});
    MeshParts tallParts;
    tallParts.AddSphere(0, {0, 0.28f, 0.06f}, {0.92f, 1.2f, 0.92f});
    Engine::Ref<Engine::Mesh> tallMesh = tallParts.Build("HairTall");
    // Scaled about the mesh's origin and not the ball's centre, so the hair sinks as well as
    // shrinks: the centre at 0.28 comes down to 0.28 * 0.72 = 0.2016. The bob is lower and gives
    // way less.
    AddScaleShape(*tallMesh, "Flat", {0, 0, 0}, {1.0f, 0.72f, 1.0f});
    m_Made.push_back(bobMesh.Get());
    m_Made.push_back(tallMesh.Get());
    // Both hair props share this one material.
    const Engine::Ref<Engine::Material> hairMaterial = MakeLit("M_Hair", Engine::Color(0.25f, 0.15f, 0.1f));
    auto bob = Named<Accessory>("hair_bob");
    bob->prop = MakeProp("HairBob", bobMesh.Get(), {hairMaterial}, true);
    auto tall = Named<Accessory>("hair_tall");
    tall->prop = MakeProp("HairTall", tallMesh.Get(), {hairMaterial}, true);
    addList(AccessoryType::Hairs, {empty("hair_none"), bob, tall},
            {palette({Engine::Color(0.25f, 0.15f, 0.1f), Engine::Color(0.85f, 0.65f, 0.25f),
                      Engine::Color(0.55f, 0.2f, 0.7f)})});

    // Hats: a cap that flattens the hair, and a tall hat that does not.
    MeshParts capParts;
    capParts.AddSphere(0, {0, 0.08f, 0}, {0.92f, 0.3f, 0.92f});
    capParts.AddSphere(0, {0, 0.02f, -0.3f}, {0.6f, 0.06f, 0.5f});
    MeshParts topParts;
    topParts.AddSphere(0, {0, 0.3f, 0}, {0.62f, 0.7f, 0.62f});
    topParts.AddSphere(0, {0, 0.02f, 0}, {1.0f, 0.06f, 1.0f});
    Engine::Ref<Engine::Mesh> capMesh = capParts.Build("HatCap");
    Engine::Ref<Engine::Mesh> topMesh = topParts.Build("HatTop");
    m_Made.push_back(capMesh.Get());
    m_Made.push_back(topMesh.Get());
    auto cap = Named<Accessory>("hat_cap");
    cap->prop = MakeProp("HatCap", capMesh.Get(), {MakeLit("M_Cap", Engine::Color(0.1f, 0.6f, 0.6f))}, false);
    // Only the cap sets this flag; the tall hat leaves it at its default, which gives one hat of
    // each kind.
    cap->Flatten = true;
    auto top = Named<Accessory>("hat_top");
    top->prop = MakeProp("HatTop", topMesh.Get(), {MakeLit("M_TopHat", Engine::Color(0.12f, 0.12f, 0.14f))}, false);
    addList(AccessoryType::Hats, {empty("hat_none"), cap, top},
            {palette({Engine::Color(0.1f, 0.6f, 0.6f), Engine::Color(0.9f, 0.3f, 0.3f)})});

    // Glasses: a frame that takes the colours and two lenses that take the chroma's second set. The lenses follow the
    // face just before the eyes, and the frame's arms reach back into the head, as a pair of glasses rests on it.
    MeshParts glassesParts;
    glassesParts.AddSphere(0, {0, 0.1f, -0.53f}, {0.14f, 0.03f, 0.03f});
    for (float side : {-1.0f, 1.0f}) {
        // With 0.176 / 0.54 the lens sits about 19 degrees around the head, at z = -0.511. The
        // frame piece above it uses the same side and radius, so the two stay lined up.
        const OnHead lens(side * 0.176f, 0, 0.54f);
        glassesParts.AddSphere(1, lens.center, {0.25f, 0.23f, 0.02f}, lens.yaw);
        const OnHead brow(side * 0.176f, 0.1f, 0.54f);
        glassesParts.AddSphere(0, brow.center, {0.27f, 0.035f, 0.03f}, brow.yaw);
        glassesParts.AddSphere(0, {side * 0.3f, 0.1f, -0.36f}, {0.02f, 0.025f, 0.24f});
    }
    Engine::Ref<Engine::Mesh> glassesMesh = glassesParts.Build("Glasses");
    m_Made.push_back(glassesMesh.Get());
    auto glasses = Named<Accessory>("glasses_round");
    // The alpha of 0.22 only shows because the material is made transparent next.
    Engine::Ref<Engine::Material> lens = MakeLit("M_glass_lens", Engine::Color(0.6f, 0.8f, 0.95f, 0.22f));
    MakeTransparent(*lens);
    // Frame first, lens second, as the submeshes were numbered above.
    glasses->prop = MakeProp("GlassesRound", glassesMesh.Get(),
                             {MakeLit("M_goggle_frame", Engine::Color(0.1f, 0.1f, 0.1f)), lens}, false);
    // Has no albedo of its own, so that one choice among the chromas brings no texture.
    auto plain = Named<Chroma>("glasses_plain");
    plain->textureASN = MakeLayerVariable(nullptr);
    auto gold = Named<Chroma>("glasses_gold");
    gold->textureASN = MakeLayerVariable(MakeTint("GoldFrame", Engine::Color(0.95f, 0.75f, 0.3f, 1.0f)).Get());
    // The secondary texture is meant for the lenses; its alpha of 0.4 makes them denser than the
    // plain ones.
    gold->secondaryTextureASN = MakeLayerVariable(MakeTint("GoldLens", Engine::Color(1.0f, 0.72f, 0.3f, 0.4f)).Get());
    // A look picks a chroma by its position here, as DressedLook does with c_GlassesGold.
    glasses->chromas = {std::make_shared<ChromaReference>(plain), std::make_shared<ChromaReference>(gold)};
    addList(AccessoryType::Glasses, {empty("glasses_none"), glasses},
            {palette({Engine::Color(0.1f, 0.1f, 0.1f), Engine::Color(0.8f, 0.2f, 0.4f)})});

    // Painted layers. The sphere's front, which faces the camera, lies around u = 0.5.
    auto skin = Named<Accessory>("skin_base");
    // The full range from 0 to 1 takes in all texel centres, so the layer covers the whole
    // surface.
    skin->texture = MakeLayerVariable(MakeMask("SkinLayer", 0, 1, 0, 1).Get());
    addList(AccessoryType::Skin, {skin},
            {palette({Engine::Color(0.93f, 0.74f, 0.6f), Engine::Color(0.55f, 0.36f, 0.25f)})});
    auto lipstick = Named<Accessory>("lipstick_red");
    lipstick->texture = MakeLayerVariable(MakeMask("LipsLayer", 0.44f, 0.56f, 0.3f, 0.36f).Get());
    addList(AccessoryType::Lipstick, {empty("lipstick_none"), lipstick},
            {palette({Engine::Color(0.8f, 0.1f, 0.2f), Engine::Color(0.35f, 0.05f, 0.3f)})});
    auto beard = Named<Accessory>("beard_short");
    // The patch ends where the lips begin: its top row is y = 18 (0.289), and the lipstick's
    // lowest is y = 19 (0.305), so the two do not overlap.
    beard->texture = MakeLayerVariable(MakeMask("BeardLayer", 0.36f, 0.64f, 0.12f, 0.3f).Get());
    addList(AccessoryType::Beards, {empty("beard_none"), beard}, {palette({Engine::Color(0.2f, 0.12f, 0.08f)})});
    auto brows = Named<Accessory>("brows_soft");
    // A thin band: only the rows y = 42 (0.664) and y = 43 (0.680) fall between 0.66 and 0.69.
    brows->texture = MakeLayerVariable(MakeMask("BrowsLayer", 0.4f, 0.6f, 0.66f, 0.69f).Get());
    addList(AccessoryType::Eyebrows, {brows}, {palette({Engine::Color(0.22f, 0.14f, 0.1f)})});
    auto handsSkin = Named<Accessory>("hands_base");
    handsSkin->texture = MakeLayerVariable(MakeMask("HandsLayer", 0, 1, 0, 1).Get());
    addList(AccessoryType::Hands, {handsSkin}, {palette({Engine::Color(0.93f, 0.74f, 0.6f)})});
    auto gloves = Named<Accessory>("gloves_wool");
    gloves->texture = MakeLayerVariable(MakeMask("GlovesLayer", 0, 1, 0, 1, true).Get());
    // Lets the nails be hidden under the gloves, for which the nail material was made transparent
    // in MakeMaterials.
    gloves->CoverNails = true;
    addList(AccessoryType::Gloves, {empty("gloves_none"), gloves}, {palette({Engine::Color(0.95f, 0.55f, 0.1f)})});
    auto nails = Named<Accessory>("nails_plain");
    nails->texture = MakeLayerVariable(MakeMask("NailsLayer", 0, 1, 0, 1).Get());
    addList(AccessoryType::Fingernails, {nails},
            {palette({Engine::Color(0.95f, 0.85f, 0.85f), Engine::Color(0.85f, 0.1f, 0.5f)})});
    // Has neither prop nor texture; the choice here lies in the palette alone.
    auto pupils = Named<Accessory>("pupils_round");
    addList(AccessoryType::Pupils, {pupils},
            {palette({Engine::Color(0.2f, 0.35f, 0.6f), Engine::Color(0.3f, 0.55f, 0.25f)})});

    // Face shapes.
    BlendshapePossibilities faces;
    faces.type = BlendshapeType::FaceShapes;
    for (auto [name, wide, longer] :
         {std::tuple("face_round", 0, 0), std::tuple("face_wide", 100, 0), std::tuple("face_long", 0, 100)}) {
        auto preset = std::make_shared<BlendshapePreset>();
        preset->name = name;
        // Each preset gives a weight for both shapes, zeros included, so that a face is described
        // in full and does not depend on the one worn before. The round face is the mesh with both
        // at 0.
        preset->blendshapesValues = {{c_WideShape, "Wide", wide}, {c_LongShape, "Long", longer}};
        faces.blendshapesPresets.push_back(preset);
    }
    render.Blendshapes.push_back(faces);

    // Two dances for each genre.
    for (int type = 0; type < AvatarRender::c_AnimationCount; ++type) {
        PersonalizableAnimationTypedList list;
        list.type = static_cast<PersonalizableAnimationType>(type);
        for (int dance = 0; dance < 2; ++dance) {
            // The ID joins the list's type number and the dance's number, as in "dance_1_0", which
            // keeps the IDs distinct across the lists.
            auto animation =
                Named<PersonalizableAnimation>("dance_" + std::to_string(type) + "_" + std::to_string(dance));
            Engine::Ref<Engine::AnimatorOverrideController> controller =
                Engine::Create<Engine::AnimatorOverrideController>();
            m_Made.push_back(controller.Get());
            animation->animatorOverride = controller;
            list.animations.push_back(std::make_shared<AnimationReference>(animation));
        }
        render.personalizationsAnimations.push_back(list);
    }

    // Skins: the default look, and a rocker whose skin tone must never reach the player's body.
    Engine::Ref<AvatarSkinCollection> skins = Engine::Create<AvatarSkinCollection>();
    m_Made.push_back(skins.Get());
    auto defaultSkin = Named<AvatarSkin>("skin_default");
    defaultSkin->avatarSavedData = DefaultLook();
    auto rocker = Named<AvatarSkin>("skin_rocker");
    // A look of its own, since DefaultLook makes a new object at each call; the changes below do
    // not touch the default skin. The member and the skin share this object, so a change through
    // one shows in the other.
    m_RockerLook = DefaultLook();
    m_RockerLook->personalizationsIndexes[static_cast<int>(AccessoryType::Hats)] = c_HatTop;
    m_RockerLook->personalizationsIndexes[static_cast<int>(AccessoryType::Hairs)] = c_HairTall;
    m_RockerLook->personalizationsIndexes[static_cast<int>(AccessoryType::Glasses)] = c_GlassesRound;
    m_RockerLook->personalizationsIndexes[static_cast<int>(AccessoryType::Gloves)] = c_GlovesWool;
    m_RockerLook->personalizationsIndexes[static_cast<int>(AccessoryType::Lipstick)] = c_LipstickRed;
    // The hair entry's 2 goes with the third colour of the hair palette. The blue skin tone is in
    // no palette here, so it stands out at once if it turns up on a body.
    m_RockerLook->colors = {
        std::make_shared<TypedColor>(AccessoryType::Hairs, 0, 2, 50, Engine::Color(0.55f, 0.2f, 0.7f)),
        std::make_shared<TypedColor>(AccessoryType::Skin, 0, 1, 50, Engine::Color(0.3f, 0.5f, 0.9f)),
        std::make_shared<TypedColor>(AccessoryType::Lipstick, 0, 1, 50, Engine::Color(0.1f, 0.05f, 0.1f)),
    };
    m_RockerLook->titleId = 2;
    rocker->avatarSavedData = m_RockerLook;
    skins->Items().push_back(std::make_shared<AvatarSkinReference>(defaultSkin));
    skins->Items().push_back(std::make_shared<AvatarSkinReference>(rocker));
    render.avatarSkins = skins;

    Engine::Ref<TitleCollection> titles = Engine::Create<TitleCollection>();
    m_Made.push_back(titles.Get());
    for (int title = 0; title < c_TitleCount; ++title) {
        auto item = Named<PersonalizableTitle>("title_" + std::to_string(title));
        // IDs count from 1 while the names count from 0, so a look's titleId of 2 means "title_1".
        item->Id = title + 1;
        titles->Items().push_back(std::make_shared<TitleReference>(item));
    }
    render.personalizationTitles = titles;
}

// Returns a new object at each call, so that callers may change it freely, as the stage does when
// it sets the id.
std::shared_ptr<AvatarSavedData> Renderer2024Fixture::DefaultLook() const {
    return std::make_shared<AvatarSavedData>();
}

// Puts the features to use together: a face shape, a cap that flattens the bob beneath it, glasses
// with the gold chroma, painted layers and colours.
std::shared_ptr<AvatarSavedData> Renderer2024Fixture::DressedLook() const {
    auto look = DefaultLook();
    look->blendshapes[static_cast<int>(BlendshapeType::FaceShapes)] = c_FaceWide;
    look->personalizationsIndexes[static_cast<int>(AccessoryType::Hairs)] = c_HairBob;
    look->personalizationsIndexes[static_cast<int>(AccessoryType::Hats)] = c_HatCap;
    look->personalizationsIndexes[static_cast<int>(AccessoryType::Glasses)] = c_GlassesRound;
    look->chromasIndexes[static_cast<int>(AccessoryType::Glasses)] = c_GlassesGold;
    look->personalizationsIndexes[static_cast<int>(AccessoryType::Lipstick)] = c_LipstickRed;
    look->personalizationsIndexes[static_cast<int>(AccessoryType::Beards)] = c_BeardShort;
    // The 1 in these entries goes with the second colour of each type's palette, and the colour
    // written beside it is that same one. Changing a palette means changing these too.
    look->colors = {
        std::make_shared<TypedColor>(AccessoryType::Hairs, 0, 1, 40, Engine::Color(0.85f, 0.65f, 0.25f)),
        std::make_shared<TypedColor>(AccessoryType::Skin, 0, 1, 60, Engine::Color(0.55f, 0.36f, 0.25f)),
        std::make_shared<TypedColor>(AccessoryType::Fingernails, 0, 1, 60, Engine::Color(0.85f, 0.1f, 0.5f)),
    };
    look->titleId = 1;
    return look;
}

// Gives null for a type without a list and for a position below 0 or past the end. The lookup goes
// by the same positions that a look stores.
std::shared_ptr<Accessory> Renderer2024Fixture::AccessoryOf(AccessoryType type, int position) const {
    for (const std::shared_ptr<AccessoriesList>& list : m_Lists) {
        if (list->type == type && position >= 0 && position < static_cast<int>(list->personalizations.size())) {
            return list->personalizations[position]->Value();
        }
    }
    return nullptr;
}

}  // namespace Gallery
