/*
 * Runs one tab of the progress screen: setup renders the tiles and requests the board's rows, and
 * a per-frame poll turns key presses into calls on the owning screen. Keys count only while the
 * owner's canSwitchTabs flag is set, which this page does when its opening transition ends. The
 * board is filled later from a callback, so the page can be on show before its rows are.
 */
#include "tools/gallery/app/progress/ProgressPage.h"

#include "tools/gallery/app/progress/ProgressDemo.h"

#include "app/services/ServicesManager.h"
#include "engine/scene/GameObject.h"
#include "game/boards/LeaderboardManager.h"
#include "game/input/InputManager.h"

namespace Gallery {
namespace {

const Engine::Registered<ProgressPage> c_ProgressPageType("Gallery.ProgressPage");

constexpr int c_TopRows = 15;

}  // namespace

void ProgressPage::Describe(Engine::TypeBuilder<ProgressPage>& type) {
    type.Field("previous", &ProgressPage::previous);
    type.Field("next", &ProgressPage::next);
    type.Field("board", &ProgressPage::board);
}

void ProgressPage::InitQv(bool allowMainUserUI, Quorvel::ScreenBehaviour* screen) {
    SubScreenState::InitQv(allowMainUserUI, screen);
    RenderTiles();
    FillBoard();
}

void ProgressPage::OnStartQvTransitionEnded() {
    SubScreenState::OnStartQvTransitionEnded();
    if (Quorvel::PlayerProgress* owner = Owner()) {
        owner->canSwitchTabs = true;
    }
}

// Handles at most one action a frame, with Back first: if Back and R1 are both pressed, only Back
// runs. While canSwitchTabs is false, Back is ignored too.
void ProgressPage::UpdateQv() {
    Quorvel::PlayerProgress* owner = Owner();
    const Engine::Ref<Quorvel::InputManager> input = Quorvel::InputManager::Instance(GetEdition());
    if (owner == nullptr || !owner->canSwitchTabs || !input) {
        return;
    }
    using Quorvel::InputId;
    if (input->IsPressed(InputId::Back)) {
        owner->Back();
    } else if (input->IsPressed(InputId::R1) || input->IsPressed(InputId::Right)) {
        owner->ChangeSubScreen(next);
    } else if (input->IsPressed(InputId::L1) || input->IsPressed(InputId::Left)) {
        owner->ChangeSubScreen(previous);
    }
}

void ProgressPage::RenderTiles() const {
    ProgressDemo::RenderTiles(*GetGameObject());
}

// Leaves the board as it is when it has no row template, there is no manager or the connection
// state is Disconnected.
void ProgressPage::FillBoard() {
    const Engine::Ref<Quorvel::LeaderboardManager> boards = Quorvel::LeaderboardManager::Instance(GetEdition());
    const bool offline = QBGame::ServicesManager::Instance().ConnectionState() ==
                         QBGame::ServicesManager::ConnectionStates::Disconnected;
    if (!board.IndividualLeaderboardEntryPrefab || !boards || offline) {
        return;
    }
    // The answer may arrive after this call has returned, so the callback tests the reference
    // before it touches the board.
    const Engine::Ref<ProgressPage> self(this);
    boards->GetLeaderboard(boards->GetLeaderboardStatisticName(false), 0, c_TopRows,
                           [self](const Quorvel::LeaderboardManager::Entries& entries) {
                               if (self) {
                                   Quorvel::Backend::GetLeaderboardResult answer;
                                   answer.Leaderboard = entries;
                                   self->board.Fill(answer);
                               }
                           },
                           {});
}

// Null when the screen is unset or is no PlayerProgress, so callers must check the result.
Quorvel::PlayerProgress* ProgressPage::Owner() const {
    return dynamic_cast<Quorvel::PlayerProgress*>(m_Screen.Get());
}

}  // namespace Gallery
