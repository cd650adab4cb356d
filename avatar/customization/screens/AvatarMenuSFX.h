#pragma once

#include "engine/audio/events/EventReference.h"
#include "game/sound/scene/BaseSceneSFX.h"

namespace Quorvel {

/// The avatars screen's sounds, as one-shots. Moving along the row is a navigation sound. One instance per edition,
/// the one made last. Main thread only.
class AvatarMenuSFX : public BaseSceneSFX<AvatarMenuSFX> {
public:
    static void Describe(Engine::TypeBuilder<AvatarMenuSFX>& type);

    void NavigateNewAvatar() { PlaySFX(navigateNewAvatar, true); }
    void ValidateNewAvatar() { PlaySFX(validateNewAvatar, false); }
    void NavigateAvatar() { PlaySFX(navigateAvatar, true); }
    void ValidateAvatar() { PlaySFX(validateAvatar, false); }
    void ToDeleteAvatar() { PlaySFX(toDeleteAvatar, false); }
    void ValidateDeleteAvatar() { PlaySFX(validateDeleteAvatar, false); }

    Engine::Audio::EventReference navigateNewAvatar;
    Engine::Audio::EventReference validateNewAvatar;
    Engine::Audio::EventReference navigateAvatar;
    Engine::Audio::EventReference validateAvatar;
    Engine::Audio::EventReference toDeleteAvatar;
    Engine::Audio::EventReference validateDeleteAvatar;
};

}  // namespace Quorvel
