#pragma once

#include <memory>

#include "engine/core/object/Ref.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Quorvel::ZR2024 {

struct AvatarSavedData;

/// What a podium slot asks of the 2024 avatar manager, which builds, places and animates the avatars of its numbered
/// slots. The manager registers itself and may be missing.
class IPodiumAvatarSlots {
public:
    virtual ~IPodiumAvatarSlots() = default;

    static std::shared_ptr<IPodiumAvatarSlots> Instance();
    static void SetInstance(std::weak_ptr<IPodiumAvatarSlots> slots);

    /// Builds the look in the slot, under the parent; `live` asks for an animated avatar rather than a picture.
    virtual void LoadAvatar(int slot, const AvatarSavedData& look, Engine::Transform* parent, bool live) = 0;
    virtual void DisableAvatar(int slot) = 0;
    /// The animator of the avatar rendered in the slot; null when there is none.
    virtual Engine::Ref<Engine::Animator> AnimatorOf(int slot) = 0;
};

}  // namespace Quorvel::ZR2024
