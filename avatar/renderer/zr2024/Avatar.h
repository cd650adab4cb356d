#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace Engine {
class Animator;
class AnimatorOverrideController;
class GameObject;
}  // namespace Engine

namespace Quorvel {
class MicrophoneAssign;
}  // namespace Quorvel

namespace Quorvel::ZR2024 {

enum class AvatarType : std::int32_t {
    Base = 0,  // a player's body, built from personalisations
    Actor = 1,
};

/// The component that every 2024 avatar body carries: the player renderer or a featured actor. The 2024 avatar
/// manager keeps its slots as these, tells the kinds apart by `Type`, and calls `Release` before it destroys a body.
/// Main thread only.
class Avatar : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Avatar>& type);

    virtual std::int32_t Id() const = 0;
    virtual void SetId(std::int32_t value) = 0;
    /// Frees what the body made for itself; the body is destroyed afterwards.
    virtual void Release() = 0;
    /// Chooses the animator's controller for the game's state; the manager calls it on every change of state.
    virtual void UpdateAnimator() {}

    AvatarType Type() const { return type; }
    void SetType(AvatarType value) { type = value; }

    Engine::Ref<Engine::GameObject> AvatarFxs;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<MicrophoneAssign> MicrophoneLips;
    Engine::Ref<Engine::AnimatorOverrideController> overrideControllerIngame;

private:
    AvatarType type = AvatarType::Base;
};

}  // namespace Quorvel::ZR2024
