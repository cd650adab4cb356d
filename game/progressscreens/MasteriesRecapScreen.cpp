/*
 * Shows the player's level, medal counts and standing on both stages, and moves between the recap
 * tabs. Opening the screen draws everything once; after that a change of connection redraws only
 * the stage part. Level and medals come from local data, while ranks need a leaderboard request
 * whose answer arrives through a callback. Input is ignored until the owner allows tab switching,
 * which happens when the opening transition ends.
 */
#include "game/progressscreens/MasteriesRecapScreen.h"

#include <string>

#include "app/services/ServicesManager.h"
#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/boards/LeaderboardManager.h"
#include "game/input/InputManager.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/SharedRecords.h"
#include "game/screens/ui/UIManager.h"
#include "game/songs/GameSongDatabase.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<MasteriesRecapScreen> c_MasteriesRecapScreenType("Quorvel.MasteriesRecapScreen");

constexpr int c_AroundPlayer = 5;

// Text fields are optional in content, so a missing one is skipped.
void Write(const Engine::Ref<Engine::Text>& text, int value) {
    if (text) {
        text->SetText(std::to_string(value));
    }
}

void WriteRow(const std::vector<Engine::Ref<Engine::Text>>& texts, const MedalCounts::Row& row) {
    // Stops at the shorter of the two lists: three texts and a row of four numbers write the first
    // three.
    for (std::size_t k = 0; k < texts.size() && k < row.size(); ++k) {
        Write(texts[k], row[k]);
    }
}

}  // namespace

void MasteriesRecapScreen::Describe(Engine::TypeBuilder<MasteriesRecapScreen>& type) {
    type.Field("progressBar", &MasteriesRecapScreen::progressBar);
    type.Field("levelText", &MasteriesRecapScreen::levelText);
    type.Field("classicBaseMedalsTexts", &MasteriesRecapScreen::classicBaseMedalsTexts);
    type.Field("classicVipMedalsTexts", &MasteriesRecapScreen::classicVipMedalsTexts);
    type.Field("featBaseMedalsTexts", &MasteriesRecapScreen::featBaseMedalsTexts);
    type.Field("featVipMedalsTexts", &MasteriesRecapScreen::featVipMedalsTexts);
    type.Field("localRank", &MasteriesRecapScreen::localRank);
    type.Field("localPodiums", &MasteriesRecapScreen::localPodiums);
    type.Field("localVictories", &MasteriesRecapScreen::localVictories);
    type.Field("mainRank", &MasteriesRecapScreen::mainRank);
    type.Field("mainPodiums", &MasteriesRecapScreen::mainPodiums);
    type.Field("mainVictories", &MasteriesRecapScreen::mainVictories);
    type.Field("notConnectedGrey", &MasteriesRecapScreen::notConnectedGrey);
    type.Field("performancesText", &MasteriesRecapScreen::performancesText);
    type.Field("fansText", &MasteriesRecapScreen::fansText);
}

void MasteriesRecapScreen::InitQv(bool allowMainUserUI, ScreenBehaviour* screen) {
    SubScreenState::InitQv(allowMainUserUI, screen);
    // The screen can be initialised more than once, so its old subscription is dropped first;
    // otherwise one change of connection would call `RenderFest` several times.
    QBGame::ServicesManager::OnConnectionStateEvent().UnsubscribeAll(this);
    QBGame::ServicesManager::OnConnectionStateEvent().Subscribe(
        this, [this](QBGame::ServicesManager::ConnectionStates /*state*/) { RenderFest(); });
    RenderData();
}

void MasteriesRecapScreen::OnStartQvTransitionEnded() {
    SubScreenState::OnStartQvTransitionEnded();
    if (PlayerProgress* owner = Owner()) {
        // Until this is set, `UpdateQv` returns early, so a button pressed during the transition
        // cannot start another change of screen.
        owner->canSwitchTabs = true;
    }
}

void MasteriesRecapScreen::InitHelpers() {
    SubScreenState::InitHelpers();
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->AddLeftHelper(HelperId::Back, ControllerIcon::Back, 0, true);
        ui->AddLeftHelper(HelperId::Navigate, ControllerIcon::Navigate, 1, true);
    }
}

// One action at most is taken per call, and Back wins when several buttons are pressed together.
// The base class gets its update only when none of these buttons is pressed, which is also the
// case when there is no input manager.
void MasteriesRecapScreen::UpdateQv() {
    PlayerProgress* owner = Owner();
    if (owner == nullptr || !owner->canSwitchTabs) {
        return;
    }
    const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition());
    const auto pressed = [&input](InputId id) { return input && input->IsPressed(id); };
    if (pressed(InputId::Back)) {
        owner->Back();
    } else if (pressed(InputId::R1) || pressed(InputId::Right)) {
        owner->ChangeSubScreen(PlayerProgressState::LeaderboardRecapScreen);
    } else if (pressed(InputId::L1) || pressed(InputId::Left)) {
        owner->ChangeSubScreen(PlayerProgressState::PlayerRecapScreen);
    } else {
        SubScreenState::UpdateQv();
    }
}

void MasteriesRecapScreen::RenderData() {
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    const auto* experience =
        rewards && rewards->Masteries ? rewards->Masteries->GetMasteriesOfCategory(Mastery::Category::XP) : nullptr;
    // Only the first XP mastery is shown. Without one, the bar and the level text keep their
    // earlier values.
    if (experience != nullptr && !experience->empty() && experience->front()) {
        const std::shared_ptr<Mastery>& mastery = experience->front();
        if (progressBar) {
            progressBar->SetValue(mastery->GetProgressProgressBar());
        }
        Write(levelText, mastery->SavedData()->level);
    }
    RenderMedals();
    RenderFest();
}

void MasteriesRecapScreen::RenderMedals() {
    // Starts from a new object, so nothing counted in an earlier render remains in the numbers.
    // The rows below are written even when there is no database.
    counts = MedalCounts();
    if (GameSongDatabase* database = GameSongDatabase::Instance(GetEdition())) {
        counts.AddAll(database->Songs());
    }
    WriteRow(classicBaseMedalsTexts, counts.classicBaseMedals);
    WriteRow(classicVipMedalsTexts, counts.classicVipMedals);
    WriteRow(featBaseMedalsTexts, counts.featBaseMedals);
    WriteRow(featVipMedalsTexts, counts.featVipMedals);
}

// Called on opening and again from the connection event, so it has to set the covers in both
// directions as well as ask for the ranks.
void MasteriesRecapScreen::RenderFest() {
    const bool offline = QBGame::ServicesManager::Instance().ConnectionState() ==
                         QBGame::ServicesManager::ConnectionStates::Disconnected;
    // Offline, only the first cover is switched on and no request is made; the numbers underneath
    // stay as they were. Back online, the loop below switches off all covers.
    if (offline && !notConnectedGrey.empty()) {
        if (notConnectedGrey.front()) {
            notConnectedGrey.front()->SetActive(true);
        }
        return;
    }
    for (const Engine::Ref<Engine::GameObject>& cover : notConnectedGrey) {
        if (cover) {
            cover->SetActive(false);
        }
    }
    const Engine::Ref<LeaderboardManager> boards = LeaderboardManager::Instance(GetEdition());
    if (!boards) {
        return;
    }
    // The answers may come after this method has returned, so each callback holds this reference
    // and tests it before it uses the screen.
    const Engine::Ref<MasteriesRecapScreen> self(this);
    // One request for each stage, local first. The answers are independent, so one stage can be
    // filled while the other fails.
    for (const bool mainStage : {false, true}) {
        // Points to a string literal, which lives as long as the program, so the error callback
        // can keep the bare pointer.
        const char* failure = mainStage ? "[MasteriesRecap] GetLeaderboard Main Error : "
                                        : "[MasteriesRecap] GetLeaderboard Local Error : ";
        boards->GetLeaderboardAroundPlayer(
            boards->GetLeaderboardStatisticName(mainStage), c_AroundPlayer,
            [self, mainStage](const LeaderboardManager::Entries& entries) {
                if (self) {
                    self->ShowStage(entries, mainStage);
                }
            },
            [failure](const Backend::PlayFabError& error) { Engine::Log::Error(failure + error.ErrorMessage); });
    }
}

// The entries cover the player's neighbours too, so the loop picks out the player's own by id. If
// it is not among them, nothing is written for that stage.
void MasteriesRecapScreen::ShowStage(const std::vector<Backend::PlayerLeaderboardEntry>& entries, bool mainStage) {
    PlayfabInstance* session = PlayfabInstance::Instance(GetEdition());
    const std::string me = session ? session->PlayfabID() : std::string();
    const SaveSharedReadable& shared = CurrentSave().saveSharedReadable;
    for (const Backend::PlayerLeaderboardEntry& entry : entries) {
        if (entry.PlayFabId != me) {
            continue;
        }
        // Positions count from 0, so the leader at position 0 is shown as rank 1.
        Write(mainStage ? mainRank : localRank, entry.Position + 1);
        // Podiums and victories come from the save and not from the leaderboard entry, but they
        // are written only along with a rank.
        Write(mainStage ? mainPodiums : localPodiums, mainStage ? shared.mainPodiums : shared.localPodiums);
        Write(mainStage ? mainVictories : localVictories, mainStage ? shared.mainVictories : shared.localVictories);
    }
}

PlayerProgress* MasteriesRecapScreen::Owner() const {
    // Gives null when the screen is missing or of another type, so callers test the result before
    // use.
    return dynamic_cast<PlayerProgress*>(m_Screen.Get());
}

}  // namespace Quorvel
