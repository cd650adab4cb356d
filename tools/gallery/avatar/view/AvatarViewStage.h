#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace Engine {
class GameObject;
class RuntimeAnimatorController;
}  // namespace Engine

namespace Quorvel {

class PlayerAvatarController;
class PlayerAvatarView;
class TextureBaker;

/// Shows a 2025 player avatar in the gallery as the app builds it: an instance of the body with its view, initialised
/// with the shared texture baker, a controller made from a look, an animator, and the drag areas of the scene
/// turning it. `Randomize` draws a new look.
class AvatarViewStage : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarViewStage>& type);

    void Randomize();
    const std::shared_ptr<PlayerAvatarController>& Controller() const { return m_Controller; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<PlayerAvatarView> m_Body;  // template
    Engine::Ref<Engine::RuntimeAnimatorController> m_Animations;
    Engine::Ref<TextureBaker> m_Baker;
    Engine::Ref<PlayerAvatarView> m_View;
    Engine::Ref<Engine::Object> m_Look;  // an AvatarSkinVariable: the look shown first
    std::shared_ptr<PlayerAvatarController> m_Controller;
};

}  // namespace Quorvel
