#pragma once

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
class LeaderboardAvatarsCache;
}

namespace Quorvel::ZR2024 {

class AvatarGuide;
class LeaderboardStageSelector;
class OneButtonPopup;
class PlayerProgressLeaderboardEntry;
class TabToggle;

/// The leaderboard panel of the 2024 festival stage selection: the local and the main stage, each with its top 15
/// and the 11 entries around the player. It checks that the phone is online and the user signed in before it asks;
/// a failed check, or the internet going away while it shows, opens the error layer. The loading mask holds the tab
/// toggle until every top row has reported, also after a failed request. Left and Right move between the two stages
/// without wrapping. Main thread only.
class LeaderboardZRFest : public LeaderboardLoadingOwner {
public:
    static void Describe(Engine::TypeBuilder<LeaderboardZRFest>& type);

    void Init();
    void ChangeInfosDuringFade(int unused);
    void UpdateLoadingMask(int counter) override;
    bool IsFadingIn() const;
    /// An empty operation on the phone, which has no main menu of this kind.
    void BackToMainMenu() {}
    void SetPreviouslySelected(Engine::Selectable* selectable) { previouslySelected = selectable; }

    Engine::Ref<Engine::GameObject> mainStageHelper;
    Engine::Ref<Engine::GameObject> localStageHelper;
    Engine::Ref<Engine::GameObject> selectedOutline;
    Engine::Ref<Engine::Animator> fadeLeaderboardSwitcher;
    Engine::Ref<Engine::Animator> loadingAnimator;
    /// Interactable while the focus is on the tab row.
    Engine::Ref<TabToggle> controllerTab;
    std::vector<Engine::Ref<PlayerProgressLeaderboardEntry>> leaderboardEntries;
    std::vector<Engine::Ref<PlayerProgressLeaderboardEntry>> leaderboardPlayerEntries;
    Engine::Ref<LeaderboardAvatarsCache> cache;
    std::vector<Engine::Ref<AvatarGuide>> avatarGuides;
    /// The stage tabs' selected marks; they read the screen, which does not use them.
    std::vector<Engine::Ref<LeaderboardStageSelector>> selectors;
    std::vector<LeaderboardManager::LeaderboardStatistic> leaderboardStats = {
        LeaderboardManager::LeaderboardStatistic::LocalStage, LeaderboardManager::LeaderboardStatistic::MainStage};
    std::vector<Term> leaderboardTerms;
    Link::LinkableString leaderboardName;
    int statisticIndex = 1;
    int LeaderboardLimit = 15;
    bool blockInputLocal = false;
    bool isLoadingStarted = false;
    bool networkcheckonValidate = false;
    /// 0 unanswered, 1 ready, 2 failed.
    int ready_status = 0;
    bool onlinecheckPending = false;
    Engine::Ref<OneButtonPopup> error;
    Engine::Audio::EventReference StageSwitchedSoundEventReference;
    Engine::Ref<Engine::Selectable> previouslySelected;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine RunChecks();
    Engine::Routine DisplayStage();
    Engine::Routine FillTopRows(LeaderboardManager::Entries entries);
    void OnInternetStatus(bool connected);
    void RequestStage();
    void FillAroundRows(const LeaderboardManager::Entries& entries);
    void ShowError();
    void PlaySound() const;
    void SelectTab() const;
    bool Pressed(InputId id) const;
};

}  // namespace Quorvel::ZR2024
