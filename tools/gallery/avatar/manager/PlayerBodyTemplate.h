#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class GameObject;
class RenderTexture;
class RuntimeAnimatorController;
}  // namespace Engine

namespace Gallery {

/// Makes the avatar manager of its object a template of the generated 2025 body to load players from: the body with
/// its player view, idle and picture animations, and a capture camera that photographs it into `capture`. The
/// template waits, inactive, below this object. Main thread.
class PlayerBodyTemplate : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PlayerBodyTemplate>& type);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> m_Body;
    Engine::Ref<Engine::RuntimeAnimatorController> m_Idle;
    Engine::Ref<Engine::RuntimeAnimatorController> m_Picture;
    Engine::Ref<Engine::RenderTexture> m_Capture;
};

}  // namespace Gallery
