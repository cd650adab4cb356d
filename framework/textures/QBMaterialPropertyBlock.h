#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "engine/graphics/materials/MaterialPropertyBlock.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Renderer;
}

namespace ZADidaz {

/// Sets colours, floats and ints on the renderer of its object alone, through a property block, so that the shared
/// material stays as it is; and sets render queues. It disables itself once it is made. Main thread only.
class QBMaterialPropertyBlock : public QBBehaviour {
public:
    enum class EColorProperty { Color = 0, EmissionColor = 1, BaseColor = 2, Other = 3 };

    static void Describe(Engine::TypeBuilder<QBMaterialPropertyBlock>& type);

    Engine::Ref<Engine::Renderer> ContainerRenderer() const { return m_ContainerRenderer; }
    bool HasPropertyBlock() const { return m_HasPropertyBlock; }
    const Engine::MaterialPropertyBlock& PropertyBlock() const { return m_PropertyBlock; }
    /// "_Color", "_EmissionColor", "_BaseColor" or the other name with a leading "_".
    const std::string& ColorPropertyName() const { return m_ColorPropertyName; }

    void SetColor(const Engine::Color& color) { SetProperty(color, m_ColorPropertyName); }
    void SetProperty(const Engine::Color& color, const std::string& propertyName = "_Color");
    void SetProperty(float value, const std::string& propertyName);
    void SetProperty(int value, const std::string& propertyName);
    /// On the shared materials, or on the renderer's own instances.
    void SetRenderQueue(int queue, bool sharedMaterials = false);

protected:
    void Awake() override;

private:
    void ComputeColorPropertyName();
    void Commit();

    Engine::Ref<Engine::Renderer> m_ContainerRenderer;
    Engine::MaterialPropertyBlock m_PropertyBlock;
    bool m_HasPropertyBlock = false;
    EColorProperty m_ColorProperty = EColorProperty::Color;
    std::string m_OtherColorProperty;
    std::string m_ColorPropertyName;
    bool m_ApplyColorAtAwake = false;
    Engine::Color m_ColorToApplyAtAwake{1, 1, 1, 1};
};

}  // namespace ZADidaz
