#pragma once

#include "game/onlinedisplays/LeaderboardDisplay.h"
#include "game/progressscreens/PlayerProgress.h"

namespace Gallery {

/// Stands in the gallery for the progress screen's first and last tab, which come with their own pages: it turns the
/// ring of tabs by key as they do, renders the favourite-mode tiles below it with the catalogue's best songs, and
/// fills a plain board from the local-stage leaderboard. Main thread only.
class ProgressPage : public Quorvel::SubScreenState<Quorvel::PlayerProgressState> {
public:
    static void Describe(Engine::TypeBuilder<ProgressPage>& type);

    void InitQv(bool allowMainUserUI, Quorvel::ScreenBehaviour* screen) override;
    void OnStartQvTransitionEnded() override;
    void UpdateQv() override;

    Quorvel::PlayerProgressState previous = Quorvel::PlayerProgressState::PlayerRecapScreen;
    Quorvel::PlayerProgressState next = Quorvel::PlayerProgressState::PlayerRecapScreen;
    /// Filled from the local-stage leaderboard when its template is set.
    Quorvel::LeaderboardDisplay board;

private:
    Quorvel::PlayerProgress* Owner() const;
    void RenderTiles() const;
    void FillBoard();
};

}  // namespace Gallery
