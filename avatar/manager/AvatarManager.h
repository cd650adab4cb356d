#pragma once

#include <memory>
#include <vector>

#include "avatar/manager/AvatarManagerBase.h"

namespace Quorvel {

class ActorAvatarLoader;
class PlayerAvatarLoader;

/// The avatar manager that makes bodies at once from templates that it holds, so that a guide that is enabled has
/// its body in the same frame. The app's manager derives from it. Main thread only.
class AvatarManager : public AvatarManagerBase {
public:
    static void Describe(Engine::TypeBuilder<AvatarManager>& type);

    std::shared_ptr<PlayerAvatarController> LoadPlayerAvatar(Engine::Transform* guide,
                                                             std::shared_ptr<AvatarSavedData> asd, int avatarIndex,
                                                             bool isPicture) override;
    void LoadActor(Engine::Transform* guide, Actor* actor, int avatarIndex) override;
    Engine::Routine Randomize(Engine::Transform* avatarGuide, int avatarIndex, std::shared_ptr<AvatarSavedData> asd,
                              bool isPreview) override;

    std::shared_ptr<PlayerAvatarLoader> m_PlayerAvatarLoader;
    std::vector<std::shared_ptr<ActorAvatarLoader>> m_ActorAvatarLoaders;
};

}  // namespace Quorvel
