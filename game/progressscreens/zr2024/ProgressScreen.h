#pragma once

#include "engine/audio/events/EventReference.h"
#include "game/screens/layers/zr2024/GameScreen.h"

namespace Quorvel::ZR2024 {

class ProgressTabToggles;

/// The 2024 progress screen: its tabs are toggles that R1 or Right and L1 or Left move through in a ring while
/// `canSwitchTabs` holds. It shows all but the last two left hints of the UI manager's table, or only the tutorial
/// hint while its tutorial is due. Main thread only.
class ProgressScreen : public GameScreen {
public:
    static void Describe(Engine::TypeBuilder<ProgressScreen>& type);

    void StartScene() override;
    void StopScene() override;

    /// Plays the event once at the origin; nothing for a null reference.
    void PlaySound(const Engine::Audio::EventReference& event) const;

    Engine::Ref<ProgressTabToggles> selectionTabs;
    bool canSwitchTabs = true;
    Engine::Audio::EventReference NavigateSoundEvent;
    Engine::Audio::EventReference BackSoundEvent;

protected:
    void Update() override;
};

}  // namespace Quorvel::ZR2024
