/*
 * Packs four drawn tiles into one atlas and builds four mesh objects as children of this one, two
 * with the atlas material and two with a flat tint. Awake does all the building, and AddShape
 * records each mesh filter in m_Shapes, the list that Export walks later. ToggleSheet works only
 * on the ModifyUV component kept from the quad. Both button methods report through Say, which
 * needs no status text to be assigned.
 */
#include "tools/gallery/framework/extras/graphics/MeshShowcase.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/atlas/AtlasMaker.h"
#include "framework/extensions/MeshExtensions.h"
#include "framework/meshes/MeshCreator.h"
#include "framework/uv/ModifyUV.h"

namespace Gallery {
namespace {

const Engine::Registered<MeshShowcase> c_MeshShowcaseType;

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// A tile of the atlas: a disc of one colour on a darker ground.
Engine::Ref<Engine::Texture2D> Tile(const char* name, Color color) {
    constexpr int c_Side = 64;
    const auto texture = Engine::Texture2D::Create(c_Side, c_Side);
    texture->SetName(name);
    std::vector<Color> pixels;
    for (int y = 0; y < c_Side; ++y) {
        for (int x = 0; x < c_Side; ++x) {
            // The middle of pixels 0 to 63 is 31.5, which keeps the disc symmetric: columns 31 and
            // 32 both lie 0.5 from it. On row 31 the disc runs from column 6 to 57, since column
            // 58 is already 26.5 away.
            const float dx = static_cast<float>(x) - 31.5f;
            const float dy = static_cast<float>(y) - 31.5f;
            const bool inside = std::sqrt(dx * dx + dy * dy) < 26.0f;
            // The ground has 30% of the disc's colour and is opaque, whatever the alpha of the
            // colour passed in.
            pixels.push_back(inside ? color : Color(color.r * 0.3f, color.g * 0.3f, color.b * 0.3f, 1));
        }
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

}  // namespace

void MeshShowcase::Describe(Engine::TypeBuilder<MeshShowcase>& type) {
    type.Field("tint", &MeshShowcase::m_Tint);
    type.Field("status", &MeshShowcase::m_Status);
    type.Method("ToggleSheet", &MeshShowcase::ToggleSheet);
    type.Method("Export", &MeshShowcase::Export);
}

void MeshShowcase::Awake() {
    // The settings are reached by reference and steer MakeAtlas, so they are written before the
    // call. They are not put back afterwards.
    ZADidaz::AtlasMaker::Statics& atlas = ZADidaz::AtlasMaker::Settings();
    atlas.s_UsePackTexture = false;
    atlas.s_FileName = "Tiles";
    atlas.s_TexPathOut = "Gallery";
    atlas.s_ScriptPathOut = "Gallery";
    const Engine::Ref<Engine::Texture2D> sheet =
        ZADidaz::AtlasMaker::MakeAtlas({Tile("Sun", m_Tint), Tile("Leaf", {0.3f, 0.85f, 0.5f, 1}),
                                        Tile("Sea", {0.25f, 0.55f, 1, 1}), Tile("Rose", {1, 0.45f, 0.6f, 1})});

    const auto textured = Engine::Material::Create(Engine::Shader::Find("Unlit/Texture").Get());
    textured->SetMainTexture(sheet.Get());
    const auto plain = Engine::Material::Create(Engine::Shader::Find("Unlit/Color").Get());
    plain->SetName("Tint");
    plain->SetColor(m_Tint);

    // The object has the same name as the second tile, the one that ToggleSheet's message calls
    // the leaf tile.
    const auto quad = AddShape("Leaf", {-1.3f, 1.1f, 0}, textured.Get());
    quad->SetSharedMesh(
        ZADidaz::MeshCreator::CreateQuad({-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, Vector2(4, 4)).Get());
    // Kept for ToggleSheet: enabled it shows the tile, disabled the whole sheet.
    m_Tile = quad->GetGameObject()->AddComponent<ZADidaz::ModifyUV>();

    AddShape("Trapezium", {1.3f, 1.1f, 0}, plain.Get())
        ->SetSharedMesh(
            ZADidaz::MeshCreator::CreateTrapezium({-1, -1, 0}, {1, -1, 0}, {0.5f, 1, 0}, {-0.5f, 1, 0}, Vector2(3, 2))
                .Get());
    // It shares the atlas material with the quad but gets no ModifyUV, so ToggleSheet leaves it as
    // it is.
    AddShape("Bulge", {-1.3f, -1.5f, 0}, textured.Get())
        ->SetSharedMesh(ZADidaz::MeshCreator::CreateCurvedTrapezium({-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0},
                                                                    Vector2(8, 6), {}, Vector2(0.5f, 0.5f), 0,
                                                                    Vector3(0, 0.45f, 0))
                            .Get());
    AddShape("Ring", {1.3f, -1.5f, 0}, plain.Get())
        ->SetSharedMesh(ZADidaz::MeshCreator::CreateDonut({0, 0, 0}, 0.55f, 1, 40).Get());
}

// Makes a child with a filter and a renderer but no mesh; the caller sets the mesh on the filter
// returned. The position is local, so the shapes move with this object, and the layer is copied so
// that they are on the same one as their parent.
Engine::Ref<Engine::MeshFilter> MeshShowcase::AddShape(const char* name, Vector3 position, Engine::Material* material) {
    const auto object = Engine::GameObject::Create(name, GetTransform());
    object->SetLayer(GetGameObject()->Layer());
    object->GetTransform()->SetLocalPosition(position);
    const auto filter = object->AddComponent<Engine::MeshFilter>();
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({material});
    m_Shapes.push_back(filter);
    return filter;
}

void MeshShowcase::ToggleSheet() {
    // Empty until Awake has added the component.
    if (!m_Tile) {
        return;
    }
    m_Tile->SetEnabled(!m_Tile->Enabled());
    // Read after the flip, so the message tells the new state.
    Say(m_Tile->Enabled() ? "The quad shows the leaf tile." : "The quad shows the whole sheet.");
}

void MeshShowcase::Export() {
    int written = 0;
    for (const auto& shape : m_Shapes) {
        // An empty reference is neither exported nor counted: with one of the four gone, the
        // message says 3.
        if (!shape) {
            continue;
        }
        ZADidaz::EngineExtensions::ToOBJ(*shape, "Gallery");
        ++written;
    }
    Say(fmt::format("{} meshes written as OBJ files.", written));
}

// Does nothing without a status object, or when that object has no Text, so the buttons work in a
// scene without the label.
void MeshShowcase::Say(const std::string& text) {
    if (!m_Status) {
        return;
    }
    if (const auto label = m_Status->GetComponent<Engine::Text>()) {
        label->SetText(text);
    }
}

}  // namespace Gallery
