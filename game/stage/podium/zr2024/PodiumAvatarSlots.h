#pragma once

#include "game/stage/podium/zr2024/IPodiumAvatarSlots.h"

namespace Quorvel::ZR2024 {

/// The podium's avatar slots over the 2024 avatar manager: a look is built as a live avatar (or a picture) in the
/// manager's slot and moved under the podium's parent. The manager is looked up at every call; without one a call
/// only warns. A podium slot installs it when the manager exists and nothing else is registered. Main thread only.
class PodiumAvatarSlots : public IPodiumAvatarSlots {
public:
    /// Registers slots that live as long as the process state, when a 2024 avatar manager exists and no other
    /// slots are registered.
    static void InstallIfMissing();

    void LoadAvatar(int slot, const AvatarSavedData& look, Engine::Transform* parent, bool live) override;
    void DisableAvatar(int slot) override;
    Engine::Ref<Engine::Animator> AnimatorOf(int slot) override;
};

}  // namespace Quorvel::ZR2024
