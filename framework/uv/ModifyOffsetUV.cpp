/*
 * Advances a texture offset by the scaled frame time and writes it to the object's material.
 * ResetScript() fetches the material and takes its present main offset as the starting point;
 * Start() calls it once. Update() then moves the offset by the chosen style, and pausing leaves it
 * in place to continue from there.
 */
#include "framework/uv/ModifyOffsetUV.h"

#include <cmath>

#include "engine/core/reflection/Enum.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "framework/checks/Validity.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

const Engine::Registered<ModifyOffsetUV> c_ModifyOffsetUVType;

}  // namespace

void ModifyOffsetUV::Describe(Engine::TypeBuilder<ModifyOffsetUV>& type) {
    type.Field("m_OffsetModifier", &ModifyOffsetUV::m_OffsetModifier);
    type.Field("m_Style", &ModifyOffsetUV::m_Style);
    type.Field("m_TextureName", &ModifyOffsetUV::m_TextureName);
    type.Field("m_CurrentOffset", &ModifyOffsetUV::m_CurrentOffset);
    type.Method("ResetScript", &ModifyOffsetUV::ResetScript);
}

void ModifyOffsetUV::Start() {
    ResetScript();
}

void ModifyOffsetUV::ResetScript() {
    const Engine::Ref<Engine::Renderer> renderer = GetGameObject()->GetComponent<Engine::Renderer>();
    // Without a valid renderer the earlier material and offset stay in use.
    if (!EngineExtensions::IsValid(renderer, GetGameObject()->Name() + ".renderer")) {
        return;
    }
    m_Material = renderer->Material();
    if (m_Material) {
        // Replaces an offset that was set through the described field, as soon as there is a
        // material to read from.
        m_CurrentOffset = m_Material->MainTextureOffset();
    }
}

void ModifyOffsetUV::Update() {
    QBBehaviour::Update();
    if (m_IsPaused) {
        return;
    }
    const float delta = Engine::Time::Delta();
    switch (m_Style) {
        case EStyle::Linear:
            m_CurrentOffset.x += m_OffsetModifier.x * delta;
            m_CurrentOffset.y += m_OffsetModifier.y * delta;
            break;
        case EStyle::HorizontalSnake:
            m_CurrentOffset.x += m_OffsetModifier.x * delta;
            // Computed anew from x and not summed up, so the curve cannot drift. With the modifier
            // (0.5, 0.1, 4), one second from x = 0 gives x = 0.5 and y = 0.1 * cos(2) = -0.042.
            m_CurrentOffset.y = m_OffsetModifier.y * std::cos(m_CurrentOffset.x * m_OffsetModifier.z);
            break;
        case EStyle::VerticalSnake:
            m_CurrentOffset.y += m_OffsetModifier.x * delta;
            m_CurrentOffset.x = m_OffsetModifier.x * std::sin(m_CurrentOffset.y * m_OffsetModifier.z);
            break;
        // Reached by a value outside the enum; the offset is then written unchanged, and the error
        // is logged on each unpaused frame.
        default:
            QBLog::LBS("Error", "A style is not ready to be updated: " + Engine::EnumName(m_Style));
            break;
    }
    if (m_Material) {
        m_Material->SetTextureOffset(m_TextureName, m_CurrentOffset);
    }
}

}  // namespace ZADidaz
