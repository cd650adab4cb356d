#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/animation/controllers/Animator.h"
#include "engine/audio/events/EventReference.h"
#include "game/screens/pages/GameScreenState.h"

namespace Quorvel {

/// The three tabs of the progress screen, in the order of its tab bar.
enum class PlayerProgressState : std::uint8_t {
    PlayerRecapScreen = 0,
    MasteriesRecapScreen = 1,
    LeaderboardRecapScreen = 2,
};

/// The progress screen changes tabs with the pages' own timelines; it names no shared transition.
enum class PlayerProgressTransition : std::uint8_t { None = 0 };

/// The 2025 progress screen: the player recap, the masteries recap and the leaderboard recap as three tabs in a ring.
/// The tab pages turn it with `ChangeSubScreen` and leave it with `Back`, and tell it through `canSwitchTabs` whether
/// the focus is on the tab bar. Each tab's animator has the bool "IsOn" set while the tab shows. The high scores are
/// asked for once, on the first pre-awake. Main thread only.
class PlayerProgress : public GameScreenState<PlayerProgressTransition, PlayerProgressState> {
public:
    using State = PlayerProgressState;

    static void Describe(Engine::TypeBuilder<PlayerProgress>& type);

    /// Replaces what every stop does to forget the other players' identities that the leaderboard tab fetched; by
    /// default it empties the identity retriever's cache.
    static void SetClearIdentityCache(std::function<void()> clear);

    bool ReplaceTitle() const override { return false; }

    void PreAwake(int callCount) override;
    void StartSceneImpl() override;
    void StopScene() override;

    /// Plays the navigate sound and moves the "IsOn" flag to the new tab, also when it is the current one.
    void ChangeSubScreen(State state);
    /// Plays the back sound and asks the game manager for the main menu, which the phone does not have.
    void Back();
    /// Plays the event once at the origin; nothing for a null reference.
    void PlaySound(const Engine::Audio::EventReference& event) const;

    /// One animator per tab, in the order of `State`.
    std::vector<Engine::Ref<Engine::Animator>> animators;
    Engine::Audio::EventReference NavigateSoundEvent;
    Engine::Audio::EventReference BackSoundEvent;
    /// Written by the tab pages: true while the focus is on the tab bar.
    bool canSwitchTabs = false;

private:
    void SetTabOn(State state, bool on) const;
};

}  // namespace Quorvel
