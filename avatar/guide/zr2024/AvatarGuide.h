#pragma once

#include <cstdint>

#include "engine/core/object/Event.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {

/// Where content wants a 2024 avatar. Simpler than the 2025 guide: no state, no look, no callbacks; every `Enable`
/// announces the guide's slot and kind, and the 2024 avatar manager decides what the slot shows. Main thread only.
class AvatarGuide : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarGuide>& type);

    /// The transform, the slot, whether it is the customisation avatar and whether it is an actor.
    static Engine::Event<Engine::Transform*, std::int32_t, bool, bool>& EnableAvatar();
    static Engine::Event<std::int32_t>& DisableAvatar();

    /// Announces every time it is called.
    virtual void Enable();
    void Disable();

    std::int32_t avatarIndex = 0;
    bool isActor = false;
    bool IsAvatarCustomization() const { return isAvatarCustomization; }

protected:
    void OnEnable() override { Enable(); }

    bool isAvatarCustomization = false;
};

/// The customisation scene's guide: always slot 0, always the customisation avatar.
class AvatarGuideAvatarCustomization : public AvatarGuide {
public:
    static void Describe(Engine::TypeBuilder<AvatarGuideAvatarCustomization>& type);

    void Enable() override;
};

/// Marks the guide of an actor; no behaviour.
class AvatarGuideActor : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarGuideActor>& type);
};

}  // namespace Quorvel::ZR2024
