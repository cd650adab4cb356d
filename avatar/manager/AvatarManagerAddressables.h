#pragma once

#include <memory>
#include <set>
#include <vector>

#include "avatar/manager/AvatarManagerBase.h"

namespace Quorvel {

class ActorAvatarReferenceLoader;
class PlayerAvatarReferenceLoader;

/// The avatar manager that makes bodies from addressable references, later, with a callback or as a routine; one
/// slot is never instantiated twice at once. Its synchronous loads are the base's, which make nothing: guides and
/// screenshots, which use those, put no body into a slot with this form. Main thread only.
class AvatarManagerAddressables : public AvatarManagerBase {
public:
    static void Describe(Engine::TypeBuilder<AvatarManagerAddressables>& type);

    void LoadPlayerAvatarAsync(Engine::Transform* guide, std::shared_ptr<AvatarSavedData> asd, int avatarIndex,
                               bool isPicture,
                               std::function<void(std::shared_ptr<PlayerAvatarController>)> callback) override;
    Engine::Routine LoadPlayerAvatarAsyncCoroutine(Engine::Transform* guide, std::shared_ptr<AvatarSavedData> asd,
                                                   int avatarIndex, bool isPicture) override;
    void LoadActorAsync(Engine::Transform* guide, Actor* actor, int avatarIndex,
                        std::function<void(bool)> callback) override;
    Engine::Routine Randomize(Engine::Transform* avatarGuide, int avatarIndex, std::shared_ptr<AvatarSavedData> asd,
                              bool isPreview) override;

    bool IsLoading(int avatarIndex) const { return _loadingAvatarIndexes.contains(avatarIndex); }

    std::shared_ptr<PlayerAvatarReferenceLoader> m_PlayerAvatarLoader;
    std::vector<std::shared_ptr<ActorAvatarReferenceLoader>> m_ActorAvatarLoaders;

private:
    void OnAvatarGenerated(std::shared_ptr<PlayerAvatarController> controller, std::shared_ptr<AvatarSavedData> asd,
                           int avatarIndex, bool isPicture,
                           std::function<void(std::shared_ptr<PlayerAvatarController>)> onComplete);
    Engine::Routine OnAvatarGeneratedAsync(std::shared_ptr<PlayerAvatarController> controller,
                                           std::shared_ptr<AvatarSavedData> asd, int avatarIndex, bool isPicture);

    std::set<int> _loadingAvatarIndexes;
};

}  // namespace Quorvel
