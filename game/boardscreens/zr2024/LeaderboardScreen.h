#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/controllers/Animator.h"
#include "engine/audio/events/EventReference.h"
#include "engine/core/object/Routine.h"
#include "engine/ui/controls/Selectable.h"
#include "game/binding/links/LinkableString.h"
#include "game/boards/LeaderboardManager.h"
#include "game/boardscreens/LeaderboardLoadingOwner.h"
#include "game/enums/GameEnums.h"
#include "game/terms/Term.h"

namespace Quorvel {
class AutoScrollRect;
class GameSong;
class LeaderboardAvatarsCache;
}  // namespace Quorvel

namespace Quorvel::ZR2024 {

class AvatarGuide;
class LeaderboardStageSelector;
class OneButtonPopup;
class PlayerProgressLeaderboardEntry;
class ProgressScreen;
class TabToggle;

/// The leaderboard tab of the 2024 progress screen: ten stage tabs (the season high scores, the main and the local
/// stage, the seven genre masteries), each with its top 15 and the 11 entries around the player, or the high-score
/// list. It checks the internet, the sign-in, the server configuration and the backend login before it asks; a
/// failed check shows the error layer. The loading mask holds the input until the top rows have reported, also
/// after a failed request. The player's own rows show no name. Main thread only.
class LeaderboardScreen : public LeaderboardLoadingOwner {
public:
    struct HighscoreData {
        int score = 0;
        float percent = 0.0f;
        Engine::Ref<GameSong> song;
        std::string playfabId;
        std::string name;
    };

    static void Describe(Engine::TypeBuilder<LeaderboardScreen>& type);

    void Init();
    void ChangeInfosDuringFade(int unused);
    void UpdateLoadingMask(int counter) override;
    /// An empty operation on the phone, which has no main menu of this kind.
    void BackToMainMenu() {}
    void SetPreviouslySelected(Engine::Selectable* selectable) { previouslySelected = selectable; }
    /// The rows that hold the loading mask on the shown tab.
    int LoadingTarget() const;

    std::vector<Engine::Ref<Engine::Selectable>> stageSelectables;
    Engine::Ref<Engine::Animator> fadeLeaderboardSwitcher;
    Engine::Ref<Engine::Animator> fadeHighscoreSwitcher;
    Engine::Ref<Engine::Animator> loadingAnimator;
    Engine::Ref<ProgressScreen> controllerScreen;
    Engine::Ref<TabToggle> controllerTab;
    Engine::Ref<Engine::GameObject> highscoreTab;
    Engine::Ref<PlayerProgressLeaderboardEntry> highScoreTemplate;
    Engine::Ref<Engine::Transform> highScoreParent;
    std::vector<Engine::Ref<PlayerProgressLeaderboardEntry>> highScoreEntries;
    Engine::Ref<AutoScrollRect> highScoreAutoScroll;
    Link::LinkableString seasonLabel;
    std::vector<Engine::Ref<PlayerProgressLeaderboardEntry>> leaderboardEntries;
    std::vector<Engine::Ref<PlayerProgressLeaderboardEntry>> leaderboardPlayerEntries;
    Engine::Ref<LeaderboardAvatarsCache> cache;
    std::vector<Engine::Ref<AvatarGuide>> avatarGuides;
    /// The stage tabs' selected marks; they read the screen, which does not use them.
    std::vector<Engine::Ref<LeaderboardStageSelector>> selectors;
    std::vector<LeaderboardManager::LeaderboardStatistic> leaderboardStats = {
        LeaderboardManager::LeaderboardStatistic::HighScore,  LeaderboardManager::LeaderboardStatistic::MainStage,
        LeaderboardManager::LeaderboardStatistic::LocalStage, LeaderboardManager::LeaderboardStatistic::Pop,
        LeaderboardManager::LeaderboardStatistic::Rock,       LeaderboardManager::LeaderboardStatistic::HipHop,
        LeaderboardManager::LeaderboardStatistic::RnB,        LeaderboardManager::LeaderboardStatistic::Electro,
        LeaderboardManager::LeaderboardStatistic::Summer,     LeaderboardManager::LeaderboardStatistic::Ballad};
    /// Seconds spent on each tab.
    std::map<int, float> timePassedInLeaderboards;
    float currentTimePassed = 0.0f;
    std::vector<Term> leaderboardTerms;
    Link::LinkableString leaderboardName;
    int statisticIndex = 1;
    int statisticIndexPrevious = -1;
    int LeaderboardLimit = 15;
    bool blockInputLocal = false;
    bool isLoadingStarted = false;
    Engine::Audio::EventReference StageSwitchedSoundEventReference;
    Engine::Ref<Engine::Selectable> previouslySelected;
    bool networkcheckonValidate = false;
    /// 0 unanswered, 1 ready, 2 failed.
    int ready_serverconfig = 0;
    int ready_playfab = 0;
    int ready_status = 0;
    bool onlinecheckPending = false;
    Engine::Ref<OneButtonPopup> error;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine RunChecks();
    Engine::Routine DisplayTab();
    Engine::Routine FillTopRows(LeaderboardManager::Entries entries);
    Engine::Routine DisplayHighscores(int limit);
    void DisplayLeaderboardInfos(int index);
    void FillAroundRows(const LeaderboardManager::Entries& entries);
    void RenderHighScoreRow(std::size_t index, const HighscoreData& data);
    void SwitchStage(int step);
    void ShowError();
    void PlaySound() const;
    void Scroll();
    bool Pressed(InputId id) const;
    bool IsHighScoreTab() const { return statisticIndex == 0; }
};

}  // namespace Quorvel::ZR2024
