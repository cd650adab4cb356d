#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {

struct AvatarSavedData;

/// Shows one player's 3D avatar at a fixed place of a screen. It owns no avatar: it hands the look to slot `index`
/// of the avatar manager, which builds it under `avatarParent`. Two components with one index share an avatar.
/// Without a registered manager every call only logs a warning. Main thread only.
class PodiumAvatar : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PodiumAvatar>& type);

    bool LoadAvatar(const AvatarSavedData& look);
    void UnloadAvatar();
    /// The id is the animator's hashed parameter id.
    void TriggerAnimation(int animationId);

    Engine::Ref<Engine::Transform> avatarParent;
    int index = 0;
};

}  // namespace Quorvel::ZR2024
