#pragma once

#include <string>

#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Material;
}

namespace ZADidaz {

/// Scrolls a texture of its object's own material every frame, in a straight line or along a snake curve.
/// Main thread only.
class ModifyOffsetUV : public QBBehaviour {
public:
    enum class EStyle { Linear = 0, HorizontalSnake = 1, VerticalSnake = 2 };

    static void Describe(Engine::TypeBuilder<ModifyOffsetUV>& type);

    /// Takes the material and its current offset again.
    void ResetScript();

    void SetOffsetModifier(Engine::Vector3 modifier) { m_OffsetModifier = modifier; }
    void SetStyle(EStyle style) { m_Style = style; }
    bool IsPaused() const { return m_IsPaused; }
    void SetPaused(bool paused) { m_IsPaused = paused; }
    Engine::Vector2 CurrentOffset() const { return m_CurrentOffset; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 m_OffsetModifier{0};  // x speed, y speed or amplitude, z frequency
    EStyle m_Style = EStyle::Linear;
    std::string m_TextureName = "_MainTex";
    Engine::Vector2 m_CurrentOffset{0};
    Engine::Ref<Engine::Material> m_Material;
    bool m_IsPaused = false;
};

}  // namespace ZADidaz
