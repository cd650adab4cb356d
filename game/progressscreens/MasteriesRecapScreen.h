#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "game/progressscreens/MedalCounts.h"
#include "game/progressscreens/PlayerProgress.h"
#include "online/backend/LeaderboardModels.h"

namespace Quorvel {

/// The middle tab of the progress screen: the experience level with the progress within it, the songs per medal count
/// in Classic and Feat (base catalogue and online list apart), and the player's rank, podiums and victories on the
/// local and the main stage. It renders once per initialisation of the screen; the two stage leaderboards answer
/// later, in any order. Offline, the first grey cover hides the stage block and no leaderboard is asked for. Tab keys
/// count once its show has ended. A lost connection brings the cover back at once, and a regained one asks the
/// stages again. Main thread only.
class MasteriesRecapScreen : public SubScreenState<PlayerProgressState> {
public:
    static void Describe(Engine::TypeBuilder<MasteriesRecapScreen>& type);

    void InitQv(bool allowMainUserUI, ScreenBehaviour* screen) override;
    void OnStartQvTransitionEnded() override;
    void InitHelpers() override;
    void UpdateQv() override;

    void RenderData();
    void RenderMedals();
    void RenderFest();
    /// The career has no data on the phone.
    void RenderCareer() {}

    Engine::Ref<Engine::Slider> progressBar;
    Engine::Ref<Engine::Text> levelText;
    std::vector<Engine::Ref<Engine::Text>> classicBaseMedalsTexts;
    std::vector<Engine::Ref<Engine::Text>> classicVipMedalsTexts;
    std::vector<Engine::Ref<Engine::Text>> featBaseMedalsTexts;
    std::vector<Engine::Ref<Engine::Text>> featVipMedalsTexts;
    Engine::Ref<Engine::Text> localRank;
    Engine::Ref<Engine::Text> localPodiums;
    Engine::Ref<Engine::Text> localVictories;
    Engine::Ref<Engine::Text> mainRank;
    Engine::Ref<Engine::Text> mainPodiums;
    Engine::Ref<Engine::Text> mainVictories;
    /// The first covers the stage block while the device is offline.
    std::vector<Engine::Ref<Engine::GameObject>> notConnectedGrey;
    /// Not written by the screen.
    Engine::Ref<Engine::Text> performancesText;
    Engine::Ref<Engine::Text> fansText;

    /// Counted afresh at each render.
    MedalCounts counts;

private:
    PlayerProgress* Owner() const;
    /// Writes rank, podiums and victories of the stage when the player is among the entries.
    void ShowStage(const std::vector<Backend::PlayerLeaderboardEntry>& entries, bool mainStage);
};

}  // namespace Quorvel
