#pragma once

#include <string>
#include <vector>

#include "engine/animation/controllers/Animator.h"
#include "engine/audio/events/EventReference.h"
#include "engine/core/object/Routine.h"
#include "engine/ui/graphics/Text.h"
#include "game/boards/LeaderboardManager.h"
#include "game/enums/GameEnums.h"
#include "game/progressscreens/PlayerProgress.h"
#include "game/terms/Term.h"

namespace Quorvel {

class AutoScrollRect;
class GameSong;
class LeaderboardAvatarsCache;
class PlayerProgressLeaderboardEntry;

/// The leaderboard tab of the 2025 progress screen. Once the phone is online, the user signed in without
/// restriction and the backend session open, it shows one of three stage tabs, cross-faded: the season high scores
/// per song (most points first, at most 50, scrolled by the right stick), or the top 15 and the 11 around the player
/// of the main or the local stage. The player's own rows are highlighted and show no name: the phone's user name is
/// empty. Offline, or when the checks fail, an error pop-up leads back to the first tab. Main thread only.
class LeaderboardRecapScreen : public SubScreenState<PlayerProgressState> {
public:
    struct HighscoreData {
        int score = 0;
        float percent = 0.0f;
        Engine::Ref<GameSong> song;
        std::string playfabId;
        std::string name;
    };

    static constexpr int LeaderboardLimit = 15;

    static void Describe(Engine::TypeBuilder<LeaderboardRecapScreen>& type);

    bool ControlInputs() const override { return false; }
    void PreAwakeQv() override;
    void InitHelpers() override;
    void StartQv() override;
    void OnStartQvTransitionEnded() override;
    void StopQv(Engine::PlayableDirector* transition, bool isStopScene) override;
    void UpdateQv() override;

    void UpdateLoadingMask(int counter);
    int GetLoadingCounter() const { return loadingCounter; }

    Engine::Ref<Engine::Animator> fadeLeaderboardSwitcher;
    Engine::Ref<Engine::Animator> fadeHighscoreSwitcher;
    Engine::Ref<Engine::GameObject> highscoreTab;
    Engine::Ref<Engine::GameObject> noSKUPopUp;
    /// One per stage tab; "IsOn" marks the tab with the focus.
    std::vector<Engine::Ref<Engine::Animator>> animators;
    Engine::Ref<PlayerProgressLeaderboardEntry> highScoreTemplate;
    Engine::Ref<Engine::Transform> highScoreParent;
    Engine::Ref<AutoScrollRect> highScoreAutoScroll;
    Engine::Ref<Engine::Text> seasonLabel;
    std::vector<Engine::Ref<PlayerProgressLeaderboardEntry>> leaderboardEntries;
    std::vector<Engine::Ref<PlayerProgressLeaderboardEntry>> leaderboardPlayerEntries;
    Engine::Ref<LeaderboardAvatarsCache> cache;
    std::vector<LeaderboardManager::LeaderboardStatistic> leaderboardStats = {
        LeaderboardManager::LeaderboardStatistic::HighScore, LeaderboardManager::LeaderboardStatistic::MainStage,
        LeaderboardManager::LeaderboardStatistic::LocalStage};
    Engine::Audio::EventReference StageSwitchedSoundEventReference;
    Term ErrorTitle;
    Term ErrorDesc;
    Term ErrorBtn;
    bool isLoadingStarted = false;
    bool onlinecheckPending = true;
    int loadingCounter = 0;
    int statisticIndex = 0;
    int statisticIndexPrevious = -1;
    /// Created rows in order; kept across stops and reused by position.
    std::vector<Engine::Ref<PlayerProgressLeaderboardEntry>> highScoreEntries;

private:
    PlayerProgress* Owner() const;
    Engine::Routine StartChecks();
    void OnChecksDone(bool success);
    Engine::Routine DisplayTab();
    Engine::Routine WaitLoading();
    Engine::Routine FillTopRows(LeaderboardManager::Entries entries);
    Engine::Routine FillAroundRows(LeaderboardManager::Entries entries);
    Engine::Routine DisplayHighscores(int limit);
    void DisplayLeaderboardInfos();
    void FillFromEntry(const Engine::Ref<PlayerProgressLeaderboardEntry>& row,
                       const Backend::PlayerLeaderboardEntry& entry) const;
    void RenderSingleEntry(std::size_t index, const HighscoreData& data);
    void SwitchStage(int step);
    void ShowErrorPopup();
    void BlockInput(bool block, const std::string& from) const;
    void PlaySound() const;
    void Scroll();
    bool Pressed(InputId id) const;
    Engine::Ref<Engine::Animator> TabAnimator() const;

    bool m_WindowOpen = false;
};

}  // namespace Quorvel
