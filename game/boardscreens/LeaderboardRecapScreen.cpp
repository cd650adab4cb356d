/*
 * Runs the leaderboard sub-screen of the player progress screen. Opening passes through
 * StartChecks, and OnChecksDone then either starts the base sub-screen or shows a popup that leads
 * back to the player recap. After the transition, DisplayTab fades the panes and
 * DisplayLeaderboardInfos fills them. statisticIndex is the shared key to tab animator, pane and
 * data: 0 is the season high scores, anything higher a backend statistic with top rows and rows
 * around the player. Answers arrive through callbacks that start the fill routines, and UpdateQv
 * stays idle while onlinecheckPending is set.
 */
#include "game/boardscreens/LeaderboardRecapScreen.h"

#include <algorithm>
#include <string>

#include "app/globals/GameGlobals.h"
#include "app/services/ServicesManager.h"
#include "app/services/UserProfile.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"
#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/boards/HighScoreManager.h"
#include "game/boardscreens/HighScoreRows.h"
#include "game/boardscreens/LeaderboardAvatarsCache.h"
#include "game/boardscreens/PlayerProgressLeaderboardEntry.h"
#include "game/input/InputManager.h"
#include "game/popups/OneBtnPopup.h"
#include "game/save/SaveIdentitySections.h"
#include "game/screens/ui/UIManager.h"
#include "game/scroll/AutoScrollRect.h"
#include "game/seasons/SeasonConfig.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "game/songs/GameSong.h"
#include "game/songs/GameSongDatabase.h"
#include "online/facade/PlayerIdentityResult.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<LeaderboardRecapScreen> c_LeaderboardRecapScreenType("Quorvel.LeaderboardRecapScreen");

// Entries asked for around the player. FillAroundRows blanks the rows beyond the answer and
// ignores entries beyond the rows, so this number and the length of leaderboardPlayerEntries
// belong together.
constexpr int c_AroundPlayer = 11;
constexpr int c_HighScoreLimit = 50;

// Names the 2025 session outright, while the other managers here are looked up by GetEdition().
// The result can be null, and each caller checks it.
PlayfabInstance* Facade() {
    return PlayfabInstance::Instance(Engine::Edition::ZR2025);
}

// Empty without a facade. Callers therefore test the entry's id for empty before comparing, or two
// empty ids would mark a stranger's row as the player's own.
std::string OwnPlayfabId() {
    const PlayfabInstance* facade = Facade();
    return facade != nullptr ? facade->PlayfabID() : std::string();
}

/// The platform user's own name; empty on the phone.
std::string OwnName() {
    const QBGame::UserProfile* user = QBGame::ServicesManager::Instance().User();
    return user != nullptr ? user->GetUserName() : std::string();
}

}  // namespace

// highScoreEntries is not described here, because RenderSingleEntry creates those rows at run time
// from highScoreTemplate.
void LeaderboardRecapScreen::Describe(Engine::TypeBuilder<LeaderboardRecapScreen>& type) {
    type.Field("fadeLeaderboardSwitcher", &LeaderboardRecapScreen::fadeLeaderboardSwitcher);
    type.Field("fadeHighscoreSwitcher", &LeaderboardRecapScreen::fadeHighscoreSwitcher);
    type.Field("highscoreTab", &LeaderboardRecapScreen::highscoreTab);
    type.Field("noSKUPopUp", &LeaderboardRecapScreen::noSKUPopUp);
    type.Field("animators", &LeaderboardRecapScreen::animators);
    type.Field("highScoreTemplate", &LeaderboardRecapScreen::highScoreTemplate);
    type.Field("highScoreParent", &LeaderboardRecapScreen::highScoreParent);
    type.Field("highScoreAutoScroll", &LeaderboardRecapScreen::highScoreAutoScroll);
    type.Field("seasonLabel", &LeaderboardRecapScreen::seasonLabel);
    type.Field("leaderboardEntries", &LeaderboardRecapScreen::leaderboardEntries);
    type.Field("leaderboardPlayerEntries", &LeaderboardRecapScreen::leaderboardPlayerEntries);
    type.Field("cache", &LeaderboardRecapScreen::cache);
    type.Field("StageSwitchedSoundEventReference", &LeaderboardRecapScreen::StageSwitchedSoundEventReference);
    type.Field("ErrorTitle", &LeaderboardRecapScreen::ErrorTitle);
    type.Field("ErrorDesc", &LeaderboardRecapScreen::ErrorDesc);
    type.Field("ErrorBtn", &LeaderboardRecapScreen::ErrorBtn);
}

// Null when no screen is set and also when the screen is of another type, so callers must check
// before use.
PlayerProgress* LeaderboardRecapScreen::Owner() const {
    return dynamic_cast<PlayerProgress*>(m_Screen.Get());
}

void LeaderboardRecapScreen::PreAwakeQv() {
    SubScreenState::PreAwakeQv();
    onlinecheckPending = true;
    for (auto* rows : {&leaderboardEntries, &leaderboardPlayerEntries}) {
        for (const Engine::Ref<PlayerProgressLeaderboardEntry>& row : *rows) {
            if (row) {
                // The row gets its screen before InitQv runs, so that the link is already there
                // during its set-up.
                row->screenParent = Engine::Ref<LeaderboardRecapScreen>(this);
                row->InitQv();
            }
        }
    }
}

void LeaderboardRecapScreen::InitHelpers() {
    SubScreenState::InitHelpers();
    if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
        ui->AddLeftHelper(HelperId::Back, ControllerIcon::Back, 0, true);
        ui->AddLeftHelper(HelperId::Navigate, ControllerIcon::Navigate, 1, true);
    }
}

// Does not call the base StartQv; OnChecksDone does so once the checks have passed. The flag is
// set again because an earlier opening cleared it and StopQv leaves it cleared.
void LeaderboardRecapScreen::StartQv() {
    onlinecheckPending = true;
    StartRoutine(StartChecks());
}

// Passes three gates in order: connection, account status, backend session. Each callback writes
// into an optional that the routine waits on, so an immediate and a late answer work alike. Every
// way out calls OnChecksDone exactly once.
Engine::Routine LeaderboardRecapScreen::StartChecks() {
    std::optional<QBGame::ServicesManager::ConnectionStates> connection;
    QBGame::ServicesManager::Instance().CheckInternetConnection(
        [&connection](QBGame::ServicesManager::ConnectionStates state) { connection = state; }, false);
    co_await Engine::Until([&connection] { return connection.has_value(); });
    if (connection != QBGame::ServicesManager::ConnectionStates::Connected) {
        OnChecksDone(false);
        co_return;
    }
    std::optional<QBGame::UserProfile::SIGNINSTATUS> status;
    if (QBGame::UserProfile* user = QBGame::ServicesManager::Instance().User()) {
        user->GetAccountRestrictions([&status](QBGame::UserProfile::SIGNINSTATUS answer) { status = answer; }, true);
    } else {
        // Without a platform user nobody would answer, and the wait below would not end; this
        // value ends it and counts as a failed check.
        status = QBGame::UserProfile::SIGNINSTATUS::NotChecked;
    }
    co_await Engine::Until([&status] { return status.has_value(); });
    if (status != QBGame::UserProfile::SIGNINSTATUS::SignedInUnrestricted) {
        Engine::Log::Info(status == QBGame::UserProfile::SIGNINSTATUS::SignedInRestricted
                              ? "[LeaderboardScreen] User SignedInRestricted"
                              : "[LeaderboardScreen] User NotChecked");
        OnChecksDone(false);
        co_return;
    }
    PlayfabInstance* facade = Facade();
    if (facade == nullptr) {
        OnChecksDone(false);
        co_return;
    }
    // The phone's session is opened by its own sign-in; one already open counts as a successful login.
    if (facade->PlayfabLoggedIn()) {
        OnChecksDone(true);
        co_return;
    }
    std::optional<bool> logged;
    co_await facade->LoginPlayfab([&logged](const LoginResultPtr&) { logged = true; },
                                  [&logged](const Backend::PlayFabError&) { logged = false; });
    // The outcome is taken from the two callbacks and not from the end of the login routine, hence
    // this second wait before the value is read.
    co_await Engine::Until([&logged] { return logged.has_value(); });
    if (!*logged) {
        Engine::Log::Info("[LeaderboardScreen] Login Playfab failed");
    }
    OnChecksDone(*logged);
}

void LeaderboardRecapScreen::OnChecksDone(bool success) {
    if (!success) {
        ShowErrorPopup();
        return;
    }
    SubScreenState::StartQv();
    // Removing the old handler first keeps a single one per screen, so one lost connection does
    // not open the popup twice.
    QBGame::ServicesManager::OnConnectionStateEvent().UnsubscribeAll(this);
    QBGame::ServicesManager::OnConnectionStateEvent().Subscribe(
        this, [this](QBGame::ServicesManager::ConnectionStates state) {
            if (state == QBGame::ServicesManager::ConnectionStates::Disconnected) {
                ShowErrorPopup();
            }
        });
}

void LeaderboardRecapScreen::ShowErrorPopup() {
    const Engine::Ref<OneBtnPopup> popup = OneBtnPopup::Instance();
    if (!popup) {
        return;
    }
    popup->SetTitleText(ErrorTitle.Localized());
    popup->SetDescriptionText(ErrorDesc.Localized());
    popup->SetButtonText(ErrorBtn.Localized());
    const Engine::Ref<LeaderboardRecapScreen> self(this);
    // The popup is a shared instance and this method can run more than once, for failed checks and
    // for a later disconnect; clearing first keeps one close handler per screen.
    popup->OnPopUpClosed.UnsubscribeAll(this);
    popup->OnPopUpClosed.Subscribe(this, [self, popup](bool /*validate*/) {
        // The popup can close after the screen is gone, so the handler holds a Ref and tests it
        // before it touches the screen.
        if (!self) {
            return;
        }
        self->BlockInput(true, "LeaderboardScreen - PopUpOnClose");
        if (popup) {
            popup->OnPopUpClosed.UnsubscribeAll(self.Get());
        }
        if (PlayerProgress* owner = self->Owner()) {
            owner->ChangeSubScreen(PlayerProgressState::PlayerRecapScreen);
        }
    });
    popup->Open(true, true, false);
}

void LeaderboardRecapScreen::OnStartQvTransitionEnded() {
    // From here on UpdateQv reacts to input and to the connection state.
    onlinecheckPending = false;
    SubScreenState::OnStartQvTransitionEnded();
    StartRoutine(DisplayTab());
    if (highscoreTab) {
        highscoreTab->SetActive(QBGame::GameGlobals::Get().CrossPlay);
    }
}

void LeaderboardRecapScreen::StopQv(Engine::PlayableDirector* transition, bool isStopScene) {
    // Must come before the index is reset below, since TabAnimator looks up the tab by
    // statisticIndex.
    if (const Engine::Ref<Engine::Animator> tab = TabAnimator()) {
        tab->SetBool("IsOn", false);
    }
    for (const Engine::Ref<Engine::Animator>& pane : {fadeLeaderboardSwitcher, fadeHighscoreSwitcher}) {
        if (pane) {
            pane->SetBool("Fade Out", true);
            pane->SetBool("Fade In", false);
        }
    }
    // The next opening starts on index 0, and -1 tells DisplayTab that there is no earlier pane to
    // fade out.
    statisticIndex = 0;
    statisticIndexPrevious = -1;
    QBGame::ServicesManager::OnConnectionStateEvent().UnsubscribeAll(this);
    SubScreenState::StopQv(transition, isStopScene);
}

// Null for an index outside the animator list as well as for an empty slot, so callers need only
// one check.
Engine::Ref<Engine::Animator> LeaderboardRecapScreen::TabAnimator() const {
    if (statisticIndex < 0 || statisticIndex >= static_cast<int>(animators.size())) {
        return nullptr;
    }
    return animators[static_cast<std::size_t>(statisticIndex)];
}

// Carries out one tab change: light the tab, block input, fade the old pane out, request the data,
// fade the new pane in, release input. statisticIndex and statisticIndexPrevious must be set
// before it starts, as SwitchStage does.
Engine::Routine LeaderboardRecapScreen::DisplayTab() {
    if (const Engine::Ref<Engine::Animator> tab = TabAnimator()) {
        tab->SetBool("IsOn", true);
    }
    BlockInput(true, "LeaderboardScreen");
    if (statisticIndexPrevious != -1) {
        // Going from index 0 to 2 fades the high scores out and the leaderboard pane in; going
        // from 2 to 3 fades the one leaderboard pane out and in again around the new request.
        const Engine::Ref<Engine::Animator> pane =
            statisticIndexPrevious == 0 ? fadeHighscoreSwitcher : fadeLeaderboardSwitcher;
        if (pane) {
            pane->SetBool("Fade Out", true);
            pane->SetBool("Fade In", false);
            co_await Engine::Seconds(pane->GetCurrentAnimatorStateInfo(0).length);
        }
    }
    if (noSKUPopUp) {
        noSKUPopUp->SetActive(false);
    }
    DisplayLeaderboardInfos();
    // A fixed pause that gives rows time to fill while the pane is faded out. It does not wait for
    // the answers, so a slow one still changes rows after the pane is visible.
    co_await Engine::Seconds(0.3f);
    const Engine::Ref<Engine::Animator> pane = statisticIndex != 0 ? fadeLeaderboardSwitcher : fadeHighscoreSwitcher;
    if (pane) {
        pane->SetBool("Fade In", true);
        pane->SetBool("Fade Out", false);
        co_await Engine::Seconds(pane->GetCurrentAnimatorStateInfo(0).length);
    }
    if (QBGame::GameGlobals::Get().CrossPlay) {
        if (const Engine::Ref<UIManager> ui = UIManager::Instance(GetEdition())) {
            // Only the high-score list scrolls, so its stick hint is shown at index 0 and taken
            // away on the other tabs.
            if (statisticIndex != 0) {
                ui->RemoveLeftHelper(HelperId::Scroll);
            } else {
                ui->AddLeftHelper(HelperId::Scroll, ControllerIcon::R_Stick, -1, true);
            }
        }
    }
    BlockInput(false, "LeaderboardScreen");
}

void LeaderboardRecapScreen::DisplayLeaderboardInfos() {
    // The count starts again at 0 before any row of the new tab reports, and the call also opens
    // the loading window if none is open.
    UpdateLoadingMask(0);
    if (statisticIndex == 0) {
        StartRoutine(DisplayHighscores(c_HighScoreLimit));
        if (highScoreAutoScroll) {
            highScoreAutoScroll->StartQv();
            highScoreAutoScroll->InitScrollbars();
        }
        const PlayfabInstance* facade = Facade();
        const auto season = facade != nullptr && facade->Seasons() ? facade->Seasons()->CurrentSeason() : nullptr;
        if (seasonLabel && season != nullptr) {
            std::string text = Engine::Terms::Translate("Common/SeasonWithNumber");
            // The number replaces the three characters of the slot: "Season {0}" becomes "Season
            // 4" in season 4. A text without the slot is shown unchanged.
            const std::size_t slot = text.find("{0}");
            if (slot != std::string::npos) {
                text.replace(slot, 3, std::to_string(season->SeasonNumber()));
            }
            seasonLabel->SetText(text);
        }
        return;
    }
    if (highScoreAutoScroll) {
        highScoreAutoScroll->StopQv();
    }
    const Engine::Ref<LeaderboardManager> boards = LeaderboardManager::Instance(GetEdition());
    if (!boards || statisticIndex >= static_cast<int>(leaderboardStats.size())) {
        // No request goes out on this path, so no answer would release the input later.
        BlockInput(false, "LeaderboardScreen");
        return;
    }
    const std::string name = boards->GetLeaderboardStatisticName(leaderboardStats[statisticIndex]);
    // Answers may come after the screen was destroyed; the handlers capture this Ref instead of a
    // bare pointer and test it first.
    const Engine::Ref<LeaderboardRecapScreen> self(this);
    // Serves both requests below. It clears the rows around the player and releases input, because
    // a failed request starts no fill routine that would do so.
    const auto failed = [self](const Backend::PlayFabError& failure) {
        Engine::Log::Error("[LeaderboardScreen] GetLeaderboard Error : " + failure.ErrorMessage);
        if (!self) {
            return;
        }
        for (const Engine::Ref<PlayerProgressLeaderboardEntry>& row : self->leaderboardPlayerEntries) {
            if (row) {
                row->RenderData();
            }
        }
        self->BlockInput(false, "LeaderboardScreen");
    };
    boards->GetLeaderboard(
        name, 0, LeaderboardLimit,
        [self](const LeaderboardManager::Entries& entries) {
            if (self) {
                self->StartRoutine(self->FillTopRows(entries));
            }
        },
        failed);
    boards->GetLeaderboardAroundPlayer(
        name, c_AroundPlayer,
        [self](const LeaderboardManager::Entries& entries) {
            if (self) {
                self->StartRoutine(self->FillAroundRows(entries));
            }
        },
        failed);
}

// Shared by the top rows and the rows around the player, so both mark the player and number the
// ranks in the same way.
void LeaderboardRecapScreen::FillFromEntry(const Engine::Ref<PlayerProgressLeaderboardEntry>& row,
                                           const Backend::PlayerLeaderboardEntry& entry) const {
    const bool own = !entry.PlayFabId.empty() && entry.PlayFabId == OwnPlayfabId();
    // Only minor rows are recoloured, and in both directions: a reused row that showed the player
    // before must lose the highlight when it now shows someone else.
    if (row->isMinorEntry) {
        row->ChangeColor(own);
    }
    const std::string name = own ? OwnName() : entry.DisplayName.value_or("");
    // Positions count from 0 and ranks from 1, so an entry at Position 0 is shown as 1.
    row->RenderData(entry.PlayFabId, entry.Position + 1, name, "", entry.StatValue);
}

// Takes the list by value, because the routine can outlast the reference that the handler was
// given.
Engine::Routine LeaderboardRecapScreen::FillTopRows(LeaderboardManager::Entries entries) {
    for (std::size_t k = 0; k < leaderboardEntries.size(); ++k) {
        const Engine::Ref<PlayerProgressLeaderboardEntry> row = leaderboardEntries[k];
        if (!row) {
            continue;
        }
        if (k < entries.size()) {
            FillFromEntry(row, entries[k]);
        } else {
            // Clears what an earlier tab left in the row. Blank rows report as loaded too: with 10
            // rows and 7 entries, 3 are cleared and all 10 report.
            row->RenderData();
        }
        row->UpdateLoading();
    }
    co_await Engine::NextFrame();
    BlockInput(false, "LeaderboardScreen");
}

// Fills like FillTopRows but makes no UpdateLoading call itself; on these tabs that is left to the
// top rows.
Engine::Routine LeaderboardRecapScreen::FillAroundRows(LeaderboardManager::Entries entries) {
    for (std::size_t k = 0; k < leaderboardPlayerEntries.size(); ++k) {
        const Engine::Ref<PlayerProgressLeaderboardEntry> row = leaderboardPlayerEntries[k];
        if (!row) {
            continue;
        }
        if (k >= entries.size()) {
            row->RenderData();
        } else {
            FillFromEntry(row, entries[k]);
        }
    }
    co_await Engine::NextFrame();
    BlockInput(false, "LeaderboardScreen");
}

// Fills the rows one song at a time, asking for each holder's name and waiting for it before the
// next, so rows appear in rank order. Songs whose row is already right cost no request.
Engine::Routine LeaderboardRecapScreen::DisplayHighscores(int limit) {
    const Engine::Ref<HighScoreManager> highScores = HighScoreManager::Instance(GetEdition());
    const HighScoreManager::Songs* songs = nullptr;
    const GameSongDatabase* database = GameSongDatabase::Instance(GetEdition());
    if (!highScores || !highScores->TryGetSeasonHighScores(QBGame::GameModes::Classic, songs) || songs == nullptr ||
        database == nullptr) {
        BlockInput(false, "LeaderboardScreen");
        co_return;
    }
    std::size_t index = 0;
    // Choose runs once, before the first wait, and its picks hold their own copies of the answers,
    // so the songs pointer is not read again after the routine has been suspended.
    for (const HighScoreRows::Pick& pick : HighScoreRows::Choose(*songs, *database, limit)) {
        // The comparison is made at the same position, so the rank in a kept row is still right.
        // The frame's pause spreads the work over several frames.
        if (HighScoreRows::KeepRow(highScoreEntries, index, pick)) {
            ++index;
            co_await Engine::NextFrame();
            continue;
        }
        // Looked up anew for each song, since the routine has waited in between. Without a facade
        // the loop ends, and the steps after it still hide old rows and release input.
        PlayfabInstance* facade = Facade();
        if (facade == nullptr) {
            break;
        }
        bool answered = false;
        bool failed = false;
        std::string name;
        facade->GetPlayerIdentity(
            pick.answer.player(),
            [&answered, &name](const std::shared_ptr<const GetPlayerIdentityResult>& identity) {
                if (identity && identity->GetSaveOnlineIdentity()) {
                    // The name stays empty if the answer carries no identity; the row is shown all
                    // the same.
                    name = identity->GetSaveOnlineIdentity()->displayName;
                }
                answered = true;
            },
            [&answered, &failed](const Backend::PlayFabError& failure) {
                Engine::Log::Error("GetPlayerIdentity error : " + failure.ErrorMessage);
                failed = true;
                answered = true;
            });
        co_await Engine::Until([&answered] { return answered; });
        // A song whose holder cannot be fetched gets no row, and index stays put. If the second of
        // three fails, the third takes its place and shows rank 2.
        if (failed) {
            BlockInput(false, "LeaderboardScreen");
            continue;
        }
        HighscoreData data;
        data.score = pick.answer.score();
        data.percent = HighScoreRows::Percent(pick.answer);
        data.song = pick.song;
        data.playfabId = pick.answer.player();
        data.name = name;
        RenderSingleEntry(index, data);
        ++index;
    }
    // After a list of 8 rows, one of 5 hides positions 5 to 7; they stay in the list for reuse.
    HighScoreRows::HideFrom(highScoreEntries, index);
    BlockInput(false, "LeaderboardScreen");
}

void LeaderboardRecapScreen::RenderSingleEntry(std::size_t index, const HighscoreData& data) {
    // The slot may lie past the end or hold a row that no longer exists; both give null and lead
    // to a new row.
    Engine::Ref<PlayerProgressLeaderboardEntry> row =
        index < highScoreEntries.size() ? highScoreEntries[index] : nullptr;
    if (!row) {
        if (!highScoreTemplate) {
            return;
        }
        row = Engine::Instantiate(highScoreTemplate.Get(), highScoreParent.Get());
        if (index < highScoreEntries.size()) {
            highScoreEntries[index] = row;
        } else {
            // The caller raises index by one per row, so a new row at the end lands at exactly
            // this index.
            highScoreEntries.push_back(row);
        }
    }
    const bool own = !data.playfabId.empty() && data.playfabId == OwnPlayfabId();
    if (row->isMinorEntry) {
        row->ChangeColor(own);
    }
    row->RenderData(data.song, data.playfabId, static_cast<int>(index) + 1, own ? OwnName() : data.name, data.score,
                    data.percent);
    // A reused row may have been hidden by HideFrom after a shorter list.
    row->GetGameObject()->SetActive(true);
    row->UpdateLoading();
}

// A call while the window is open only stores the count. A call after it has closed opens another,
// so rows that report late start a new window.
void LeaderboardRecapScreen::UpdateLoadingMask(int counter) {
    loadingCounter = counter;
    if (!m_WindowOpen) {
        StartRoutine(WaitLoading());
    }
}

// Keeps the window open for a fixed half second, whatever the count is. isLoadingStarted makes
// UpdateQv hold back tab and stage input meanwhile, though Back still works.
Engine::Routine LeaderboardRecapScreen::WaitLoading() {
    m_WindowOpen = true;
    isLoadingStarted = true;
    co_await Engine::Seconds(0.5f);
    isLoadingStarted = false;
    m_WindowOpen = false;
}

void LeaderboardRecapScreen::UpdateQv() {
    if (onlinecheckPending) {
        return;
    }
    PlayerProgress* owner = Owner();
    if (owner == nullptr) {
        return;
    }
    // Polls the state in addition to the disconnect event, and leaves for the player recap without
    // reading any input.
    if (QBGame::ServicesManager::Instance().ConnectionState() != QBGame::ServicesManager::ConnectionStates::Connected) {
        owner->ChangeSubScreen(PlayerProgressState::PlayerRecapScreen);
        return;
    }
    if (isLoadingStarted) {
        // Puts the focus on the stage tabs during loading. Nothing here gives it back afterwards
        // except Up.
        owner->canSwitchTabs = false;
    }
    SubScreenState::UpdateQv();
    // canSwitchTabs tells where the focus is. While true, Left, Right, L1 and R1 change the
    // sub-screen and Down moves to the stage tabs. While false, L1 and R1 still change the
    // sub-screen, but Left, Right, L2 and R2 step through the stages and Up returns.
    if (Pressed(InputId::Back)) {
        owner->Back();
    } else if (owner->canSwitchTabs && (Pressed(InputId::R1) || Pressed(InputId::Right))) {
        owner->ChangeSubScreen(PlayerProgressState::PlayerRecapScreen);
    } else if (owner->canSwitchTabs && (Pressed(InputId::L1) || Pressed(InputId::Left))) {
        owner->ChangeSubScreen(PlayerProgressState::MasteriesRecapScreen);
    } else if (owner->canSwitchTabs && Pressed(InputId::Down)) {
        if (const Engine::Ref<Engine::Animator> tab = TabAnimator()) {
            tab->SetBool("IsOn", true);
        }
        owner->canSwitchTabs = false;
        PlaySound();
    } else if (!owner->canSwitchTabs && !isLoadingStarted) {
        if (Pressed(InputId::R1)) {
            owner->ChangeSubScreen(PlayerProgressState::PlayerRecapScreen);
        } else if (Pressed(InputId::L1)) {
            owner->ChangeSubScreen(PlayerProgressState::MasteriesRecapScreen);
        } else if (Pressed(InputId::Left) || Pressed(InputId::L2)) {
            SwitchStage(-1);
        } else if (Pressed(InputId::Right) || Pressed(InputId::R2)) {
            SwitchStage(1);
        } else if (Pressed(InputId::Up)) {
            if (const Engine::Ref<Engine::Animator> tab = TabAnimator()) {
                tab->SetBool("IsOn", false);
            }
            owner->canSwitchTabs = true;
            PlaySound();
        }
    }
    Scroll();
}

void LeaderboardRecapScreen::SwitchStage(int step) {
    const int count = static_cast<int>(leaderboardStats.size());
    // Without cross-play the high scores at index 0 are skipped. With 5 stages, stepping right
    // from 4 then wraps to 1, and stepping left from 1 wraps to 4.
    const int first = QBGame::GameGlobals::Get().CrossPlay ? 0 : 1;
    int next = statisticIndex + step;
    if (next >= count) {
        next = first;
    } else if (next < first) {
        next = count - 1;
    }
    // Switches off the tab being left, so it has to run before statisticIndex changes.
    if (const Engine::Ref<Engine::Animator> tab = TabAnimator()) {
        tab->SetBool("IsOn", false);
    }
    PlaySound();
    // The old index must be saved before it is overwritten; DisplayTab picks the pane to fade out
    // from it.
    statisticIndexPrevious = statisticIndex;
    statisticIndex = next;
    StartRoutine(DisplayTab());
}

void LeaderboardRecapScreen::Scroll() {
    // Lists of fewer than four rows do not scroll. The check also guarantees that front() and
    // back() below have an element.
    if (highScoreEntries.size() < 4 || !highScoreAutoScroll) {
        return;
    }
    const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition());
    if (!input) {
        return;
    }
    highScoreAutoScroll->UpdateQv();
    const float axis = input->GetAxis(InputId::UpR) - input->GetAxis(InputId::DownR);
    if (axis == 0.0f || !highScoreEntries.front() || !highScoreEntries.back()) {
        return;
    }
    auto* first = highScoreEntries.front()->GetGameObject()->GetComponent<Engine::RectTransform>().Get();
    auto* last = highScoreEntries.back()->GetGameObject()->GetComponent<Engine::RectTransform>().Get();
    if (first == nullptr || last == nullptr) {
        return;
    }
    const float low = highScoreAutoScroll->GetScrollDestination(first, AutoScrollRect::Align::Auto).y;
    const float high = highScoreAutoScroll->GetScrollDestination(last, AutoScrollRect::Align::Auto).y;
    // Scaled by frame time, so speed does not depend on frame rate: full UpR for 0.02 s moves y by
    // 0.02 * 1 * -1200 = -24, from 100 to 76.
    const float y = highScoreAutoScroll->ScrollPosition().y + Engine::Time::Delta() * axis * -120.0f * 10.0f;
    // The first and last rows bound the scroll. Either may have the smaller y, and std::clamp
    // requires its lower bound not to exceed the upper one, hence min and max.
    highScoreAutoScroll->SetScrollPosition(std::clamp(y, std::min(low, high), std::max(low, high)),
                                           Engine::RectTransform::Axis::Vertical);
}

// Each block carries a name, and a release has to pass the same name as the block it ends. Without
// an input manager the call does nothing.
void LeaderboardRecapScreen::BlockInput(bool block, const std::string& from) const {
    if (const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition())) {
        input->SetBlockInput(block, from);
    }
}

void LeaderboardRecapScreen::PlaySound() const {
    if (!StageSwitchedSoundEventReference.IsNull()) {
        Engine::Audio::SoundEvents::Instance().PlayOneShot(StageSwitchedSoundEventReference);
    }
}

// Without an input manager every key reads as not pressed, so UpdateQv needs no check of its own.
bool LeaderboardRecapScreen::Pressed(InputId id) const {
    const Engine::Ref<InputManager> input = InputManager::Instance(GetEdition());
    return input && input->IsPressed(id);
}

}  // namespace Quorvel
