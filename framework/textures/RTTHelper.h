#pragma once

#include "engine/core/object/Ref.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Camera;
class Material;
class MeshRenderer;
class RenderTexture;
}  // namespace Engine

namespace ZADidaz {

/// Renders every other camera into a screen-sized texture and shows that texture, pixel for pixel and point filtered,
/// on a full-screen quad that a camera of its own sees on layer 31. It starts switched off. Main thread only.
class RTTHelper : public QBBehaviour {
public:
    static constexpr int c_RTTLayer = 31;

    static void Describe(Engine::TypeBuilder<RTTHelper>& type);

    bool Active() const { return m_Active; }
    /// Aims the other enabled cameras at the texture, or back at the screen, and takes layer 31 out of what they
    /// see in both cases; their earlier masks are not restored.
    void Activate(bool on);
    void Toggle() { Activate(!m_Active); }

    Engine::Ref<Engine::RenderTexture> RenderTexture() const { return m_RenderTexture; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Camera> m_RTTCamera;
    Engine::Ref<Engine::RenderTexture> m_RenderTexture;
    Engine::Ref<Engine::Material> m_Material;  // content may give one
    Engine::Ref<Engine::MeshRenderer> m_QuadRenderer;
    bool m_Active = false;
};

}  // namespace ZADidaz
