#pragma once

#include "engine/audio/events/EventReference.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel::ZR2024 {

/// The sounds of the profiles and looks screens; the one made last is the instance. Each plays through the 2024 sound
/// manager when there is one. Main thread only.
class ProfileMenuSFX : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ProfileMenuSFX>& type);
    static ProfileMenuSFX* Instance();

    void NavigateNewProfile();
    void ValidateNewProfile();
    void NavigateMainProfile();
    void NavigateGuestProfile();
    void ValidateProfile();
    void ToDeleteProfile();
    void ValidateDeleteProfile();
    void BackLooks();
    void NavigateNewLook();
    void NavigateLook();
    void ValidateLook();
    void DeleteLook();
    void ValidateName();

    Engine::Audio::EventReference navigateNewProfile;
    Engine::Audio::EventReference validateNewProfile;
    Engine::Audio::EventReference navigateMainProfile;
    Engine::Audio::EventReference navigateGuestProfile;
    Engine::Audio::EventReference validateProfile;
    Engine::Audio::EventReference toDeleteProfile;
    Engine::Audio::EventReference validateDeleteProfile;
    Engine::Audio::EventReference backLooks;
    Engine::Audio::EventReference navigateNewLook;
    Engine::Audio::EventReference navigateLook;
    Engine::Audio::EventReference validateLook;
    Engine::Audio::EventReference deleteLook;
    Engine::Audio::EventReference validateName;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(const Engine::Audio::EventReference& event) const;
};

}  // namespace Quorvel::ZR2024
