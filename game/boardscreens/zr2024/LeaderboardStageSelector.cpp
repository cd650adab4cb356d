/*
 * Copies state held by two other objects into one animator bool. It polls the progress screen's
 * focus flag and the leaderboard's index instead of being notified, so neither of them has to know
 * about it.
 */
#include "game/boardscreens/zr2024/LeaderboardStageSelector.h"

#include "engine/scene/GameObject.h"
#include "game/boardscreens/zr2024/LeaderboardScreen.h"
#include "game/progressscreens/zr2024/ProgressScreen.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<LeaderboardStageSelector> c_LeaderboardStageSelectorType(
    "ZR2024.Quorvel.LeaderboardStageSelector");

}  // namespace

void LeaderboardStageSelector::Describe(Engine::TypeBuilder<LeaderboardStageSelector>& type) {
    type.Field("screenParent", &LeaderboardStageSelector::screenParent);
    type.Field("leaderboardParent", &LeaderboardStageSelector::leaderboardParent);
    type.Field("index", &LeaderboardStageSelector::index);
}

void LeaderboardStageSelector::Start() {
    animator = GetGameObject()->GetComponent<Engine::Animator>();
}

void LeaderboardStageSelector::Update() {
    if (!animator || !screenParent || !leaderboardParent) {
        return;
    }
    // canSwitchTabs is true while the outer tab bar has the focus, hence the negation: the mark
    // goes out there even if the index matches.
    animator->SetBool("IsOn", !screenParent->canSwitchTabs && leaderboardParent->statisticIndex == index);
}

}  // namespace Quorvel::ZR2024
