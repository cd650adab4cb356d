/*
 * Gives one renderer its own property values by collecting them in a property block and handing
 * that block over after each change. Awake finds the renderer, creates the block and works out the
 * colour property's name, which SetColor then uses. Until the block exists the setters do nothing.
 * Render queues take another path, straight to the materials, and need only the renderer.
 */
#include "framework/textures/QBMaterialPropertyBlock.h"

#include "engine/graphics/materials/Material.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/scene/GameObject.h"
#include "framework/checks/Validity.h"

namespace ZADidaz {
namespace {

const Engine::Registered<QBMaterialPropertyBlock> c_QBMaterialPropertyBlockType;

}  // namespace

void QBMaterialPropertyBlock::Describe(Engine::TypeBuilder<QBMaterialPropertyBlock>& type) {
    type.Field("m_ColorProperty", &QBMaterialPropertyBlock::m_ColorProperty);
    type.Field("m_OtherColorProperty", &QBMaterialPropertyBlock::m_OtherColorProperty);
    type.Field("m_ApplyColorAtAwake", &QBMaterialPropertyBlock::m_ApplyColorAtAwake);
    type.Field("m_ColorToApplyAtAwake", &QBMaterialPropertyBlock::m_ColorToApplyAtAwake);
}

void QBMaterialPropertyBlock::Awake() {
    QBBehaviour::Awake();
    m_ContainerRenderer = GetGameObject()->GetComponent<Engine::Renderer>();
    // Without a valid renderer the flag stays false, and each SetProperty overload returns early.
    if (EngineExtensions::IsValid(m_ContainerRenderer, "QBMaterialPropertyBlock.Renderer")) {
        m_PropertyBlock = Engine::MaterialPropertyBlock();
        m_HasPropertyBlock = true;
    }
    SetEnabled(false);
    // The name comes before the colour, since SetColor writes to whatever m_ColorPropertyName
    // holds at that moment.
    ComputeColorPropertyName();
    if (m_ApplyColorAtAwake) {
        SetColor(m_ColorToApplyAtAwake);
    }
}

void QBMaterialPropertyBlock::ComputeColorPropertyName() {
    switch (m_ColorProperty) {
        case EColorProperty::Color:
            m_ColorPropertyName = "_Color";
            return;
        case EColorProperty::EmissionColor:
            m_ColorPropertyName = "_EmissionColor";
            return;
        case EColorProperty::BaseColor:
            m_ColorPropertyName = "_BaseColor";
            return;
        case EColorProperty::Other:
            break;
    }
    // A value outside the enumeration ends up here too. "Tint" becomes "_Tint", while "_Tint" is
    // kept as it is.
    m_ColorPropertyName = m_OtherColorProperty.starts_with('_') ? m_OtherColorProperty : "_" + m_OtherColorProperty;
}

void QBMaterialPropertyBlock::SetProperty(const Engine::Color& color, const std::string& propertyName) {
    if (!m_HasPropertyBlock) {
        return;
    }
    m_PropertyBlock.SetColor(propertyName, color);
    Commit();
}

void QBMaterialPropertyBlock::SetProperty(float value, const std::string& propertyName) {
    if (!m_HasPropertyBlock) {
        return;
    }
    m_PropertyBlock.SetFloat(propertyName, value);
    Commit();
}

void QBMaterialPropertyBlock::SetProperty(int value, const std::string& propertyName) {
    if (!m_HasPropertyBlock) {
        return;
    }
    m_PropertyBlock.SetInt(propertyName, value);
    Commit();
}

// Hands over the whole block, so values set earlier under other names go out again together with
// the new one.
void QBMaterialPropertyBlock::Commit() {
    if (m_ContainerRenderer) {
        m_ContainerRenderer->SetPropertyBlock(m_PropertyBlock);
    }
}

void QBMaterialPropertyBlock::SetRenderQueue(int queue, bool sharedMaterials) {
    if (!m_ContainerRenderer) {
        return;
    }
    // The queue belongs to the material, not to the block, so with shared materials the change
    // reaches other users of them.
    const std::vector<Engine::Ref<Engine::Material>> materials =
        sharedMaterials ? m_ContainerRenderer->SharedMaterials() : m_ContainerRenderer->Materials();
    for (const Engine::Ref<Engine::Material>& material : materials) {
        if (material) {
            material->SetRenderQueue(queue);
        }
    }
}

}  // namespace ZADidaz
