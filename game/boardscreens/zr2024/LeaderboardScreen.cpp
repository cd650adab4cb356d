/*
 * Takes a leaderboard tab from its first online check to filled rows. Enabling it starts
 * RunChecks, whose steps wait on flags set by events and callbacks; after the last one Init starts
 * DisplayTab, which fades the old pane out, requests the data for statisticIndex and fades the new
 * pane in. The answers arrive later and fill the rows, and a loading counter tells Update when
 * stage input counts again. SwitchStage then changes statisticIndex and starts DisplayTab anew.
 * That index is also the position in leaderboardStats, leaderboardTerms and c_StatisticNames, so
 * these lists must keep one order.
 */
#include "game/boardscreens/zr2024/LeaderboardScreen.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "app/globals/zr2024/GameGlobals.h"
#include "app/services/zr2024/UserProfile.h"
#include "avatar/guide/zr2024/AvatarGuide.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"
#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/boards/HighScoreManager.h"
#include "game/boardscreens/HighScoreRows.h"
#include "game/boardscreens/LeaderboardAvatarsCache.h"
#include "game/boardscreens/zr2024/LeaderboardRows.h"
#include "game/boardscreens/zr2024/LeaderboardStageSelector.h"
#include "game/boardscreens/zr2024/PlayerProgressLeaderboardEntry.h"
#include "game/input/InputManager.h"
#include "game/popups/zr2024/OneButtonPopup.h"
#include "game/progressscreens/zr2024/ProgressScreen.h"
#include "game/save/zr2024/SaveSections.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/scroll/AutoScrollRect.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "game/songs/GameSong.h"
#include "game/songs/GameSongDatabase.h"
#include "game/tabs/zr2024/ProgressTabToggles.h"
#include "online/facade/PlayerIdentityResult.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<LeaderboardScreen> c_LeaderboardScreenType("ZR2024.Quorvel.LeaderboardScreen");

constexpr int c_StageAroundPlayer = 11;
constexpr int c_HighScoreLimit = 50;
// Used for the log line in SwitchStage. The order follows the default leaderboardStats in the
// header, and the clamp to 0..9 there relies on these ten names.
constexpr const char* c_StatisticNames[] = {"HighScore", "MainStage", "LocalStage", "Pop",    "Rock",
                                            "HipHop",    "RnB",       "Electro",    "Summer", "Ballad"};

PlayfabInstance* Facade() {
    return PlayfabInstance::Instance(Engine::Edition::ZR2024);
}

// The stream's default format keeps up to six significant digits and drops trailing zeros, so
// 12.5f gives "12.5" where std::to_string would give "12.500000".
std::string FloatText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

// Each string is written out apart from the member it is bound to, so renaming a member leaves its
// string as it is. leaderboardStats and LeaderboardLimit are not listed and start from the
// header's defaults; highScoreEntries is not listed either and grows in RenderHighScoreRow.
void LeaderboardScreen::Describe(Engine::TypeBuilder<LeaderboardScreen>& type) {
    type.Field("stageSelectables", &LeaderboardScreen::stageSelectables);
    type.Field("fadeLeaderboardSwitcher", &LeaderboardScreen::fadeLeaderboardSwitcher);
    type.Field("fadeHighscoreSwitcher", &LeaderboardScreen::fadeHighscoreSwitcher);
    type.Field("loadingAnimator", &LeaderboardScreen::loadingAnimator);
    type.Field("controllerScreen", &LeaderboardScreen::controllerScreen);
    type.Field("controllerTab", &LeaderboardScreen::controllerTab);
    type.Field("highscoreTab", &LeaderboardScreen::highscoreTab);
    type.Field("highScoreTemplate", &LeaderboardScreen::highScoreTemplate);
    type.Field("highScoreParent", &LeaderboardScreen::highScoreParent);
    type.Field("highScoreAutoScroll", &LeaderboardScreen::highScoreAutoScroll);
    type.Field("seasonLabel", &LeaderboardScreen::seasonLabel);
    type.Field("leaderboardEntries", &LeaderboardScreen::leaderboardEntries);
    type.Field("leaderboardPlayerEntries", &LeaderboardScreen::leaderboardPlayerEntries);
    type.Field("cache", &LeaderboardScreen::cache);
    type.Field("avatarGuides", &LeaderboardScreen::avatarGuides);
    type.Field("selectors", &LeaderboardScreen::selectors);
    type.Field("leaderboardTerms", &LeaderboardScreen::leaderboardTerms);
    type.Field("leaderboardName", &LeaderboardScreen::leaderboardName);
    type.Field("statisticIndex", &LeaderboardScreen::statisticIndex);
    type.Field("StageSwitchedSoundEventReference", &LeaderboardScreen::StageSwitchedSoundEventReference);
    type.Field("error", &LeaderboardScreen::error);
    type.Method("Init", &LeaderboardScreen::Init);
    type.Method("ChangeInfosDuringFade", &LeaderboardScreen::ChangeInfosDuringFade);
    type.Method("BackToMainMenu", &LeaderboardScreen::BackToMainMenu);
}

// The subscriptions come before RunChecks starts, so that an answer given during its first step
// already finds its handler. Both handlers capture the raw this pointer, which OnDisable balances
// by unsubscribing.
void LeaderboardScreen::OnEnable() {
    ::ZR2024::QBGame::UserProfile::OnInternetStatusEvent().Subscribe(
        this, [this](bool /*connected*/) { networkcheckonValidate = true; });
    ::ZR2024::QBGame::UserProfile::OnSignInStatusEvent().Subscribe(
        this, [this]() { ready_status = LeaderboardRows::SignInReady() ? 1 : 2; });
    // Makes Update return at once. The flag falls at the end of a successful RunChecks, so after a
    // failed check the screen takes no input until it is enabled again and passes.
    onlinecheckPending = true;
    StartRoutine(RunChecks());
    // The same CrossPlay value decides in SwitchStage whether index 0 can be reached, so the tab's
    // visibility and the stepping agree.
    if (highscoreTab) {
        highscoreTab->SetActive(::ZR2024::QBGame::GameGlobals::Get().CrossPlay);
    }
}

// Undoes OnEnable: the avatar slots, numbered from 1, are switched off and both subscriptions that
// point at this object are removed.
void LeaderboardScreen::OnDisable() {
    if (AvatarManagerBase* avatars = AvatarManagerBase::Instance()) {
        for (int slot = 1; slot <= 3; ++slot) {
            avatars->DisableAvatar(slot);
        }
    }
    Engine::Log::Info("Release object pool");
    ::ZR2024::QBGame::UserProfile::OnInternetStatusEvent().UnsubscribeAll(this);
    ::ZR2024::QBGame::UserProfile::OnSignInStatusEvent().UnsubscribeAll(this);
}

// Goes through four gates in a fixed order: internet, sign-in, server configuration, backend
// login. Each gate either finds its answer at hand and sets its flag itself, or sends a request
// and waits for a handler to set it. The first failure shows the error and ends the routine, so
// the later requests are not sent.
Engine::Routine LeaderboardScreen::RunChecks() {
    // Each run waits for its own answers: flags left by an earlier run would end it at once.
    ready_status = 0;
    ready_serverconfig = 0;
    ready_playfab = 0;
    if (LeaderboardRows::InternetDisconnected()) {
        // Cleared before the request goes out: if the answer came during the call, clearing the
        // flag afterwards would wipe it out and the wait below would not end.
        networkcheckonValidate = false;
        LeaderboardRows::CheckInternetAccess();
    } else {
        networkcheckonValidate = true;
    }
    co_await Engine::Until([this] { return networkcheckonValidate; });
    // The flag says that an answer came, not what it was, since the handler ignores its bool. The
    // connection therefore has to be read again here.
    if (LeaderboardRows::InternetDisconnected()) {
        ShowError();
        co_return;
    }
    if (LeaderboardRows::SignInReady()) {
        ready_status = 1;
    } else {
        // The result comes back through the sign-in event, whose handler in OnEnable sets
        // ready_status to 1 or 2.
        LeaderboardRows::CheckAvailability();
    }
    co_await Engine::Until([this] { return ready_status != 0; });
    if (ready_status == 2) {
        Engine::Log::Error(std::string("[LeaderboardScreen] Check UserProfile status SignedIn : ") +
                           (::ZR2024::QBGame::UserProfile::IsSignedIn() ? "True" : "False"));
        ShowError();
        co_return;
    }
    // Captured by the callbacks below, which test it before they write, because an answer may come
    // when the screen no longer exists.
    const Engine::Ref<LeaderboardScreen> self(this);
    PlayfabInstance* facade = Facade();
    if (facade == nullptr) {
        ShowError();
        co_return;
    }
    if (facade->ServerConfigRetrieved()) {
        ready_serverconfig = 1;
    } else {
        facade->RetrieveServerConfig([self](unsigned answer) {
            if (self) {
                // Only the answer 1 counts as success; any other number becomes 2, so that the
                // wait below ends in each case.
                self->ready_serverconfig = answer == 1 ? 1 : 2;
            }
        });
    }
    co_await Engine::Until([this] { return ready_serverconfig != 0; });
    if (ready_serverconfig == 2) {
        ShowError();
        co_return;
    }
    if (facade->PlayfabLoggedIn()) {
        ready_playfab = 1;
    } else {
        // The login is itself a routine and runs beside this one. Its two callbacks turn the
        // outcome into the flag that the next wait reads.
        StartRoutine(facade->LoginPlayfab(
            [self](const LoginResultPtr&) {
                if (self) {
                    self->ready_playfab = 1;
                }
            },
            [self](const Backend::PlayFabError&) {
                if (self) {
                    self->ready_playfab = 2;
                }
            }));
    }
    co_await Engine::Until([this] { return ready_playfab != 0; });
    if (ready_playfab == 2) {
        ShowError();
        co_return;
    }
    // From here on Update handles input. The mask has not been raised for this run yet; that
    // happens in DisplayLeaderboardInfos, after the fade-out.
    onlinecheckPending = false;
    Init();
}

// Without an error popup a failed check ends silently. The popup's object is switched on even when
// there is no GameManager to take it as a layer.
void LeaderboardScreen::ShowError() {
    if (!error) {
        return;
    }
    error->GetGameObject()->SetActive(true);
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->AddLayer(error.Get(), true);
    }
}

// currentTimePassed holds a point in time, not a duration: SwitchStage subtracts it from the
// current time to get the seconds spent on the tab being left.
void LeaderboardScreen::Init() {
    currentTimePassed = Engine::Time::Real();
    StartRoutine(DisplayTab());
}

void LeaderboardScreen::ChangeInfosDuringFade(int /*unused*/) {
    StartRoutine(DisplayTab());
}

// Swaps the content between two fades. statisticIndexPrevious picks the pane to fade out and
// statisticIndex the one to fade in, so both must be set before this routine starts.
Engine::Routine LeaderboardScreen::DisplayTab() {
    // The initial -1 counts as a stage too; only 0 means that the high-score pane is being left.
    const bool fromStage = statisticIndexPrevious != 0;
    if (fromStage) {
        if (fadeLeaderboardSwitcher) {
            fadeLeaderboardSwitcher->SetTrigger("Fade Out");
        }
    } else if (fadeHighscoreSwitcher) {
        fadeHighscoreSwitcher->SetTrigger("Fade Out");
    }
    if (fadeLeaderboardSwitcher) {
        co_await Engine::Seconds(fadeLeaderboardSwitcher->GetCurrentAnimatorStateInfo(0).length);
    }
    const Engine::Ref<Engine::ScrollRect> scrollView =
        fadeLeaderboardSwitcher ? fadeLeaderboardSwitcher->GetComponentInParent<Engine::ScrollRect>(true) : nullptr;
    // Going from a stage to the high scores leaves the scroll view switched off, as the branch
    // below that turns it on runs for stages. Coming back from index 0 it is turned on there
    // again.
    if (fromStage && scrollView) {
        scrollView->GetGameObject()->SetActive(false);
    }
    // The requests are only sent here. The fade-in does not wait for their answers; the loading
    // mask covers the time until the rows are filled.
    DisplayLeaderboardInfos(statisticIndex);
    if (!IsHighScoreTab()) {
        if (scrollView) {
            scrollView->GetGameObject()->SetActive(true);
        }
        if (fadeLeaderboardSwitcher) {
            fadeLeaderboardSwitcher->SetTrigger("Fade In");
            co_await Engine::Seconds(fadeLeaderboardSwitcher->GetCurrentAnimatorStateInfo(0).length);
        }
    } else if (fadeHighscoreSwitcher) {
        fadeHighscoreSwitcher->SetTrigger("Fade In");
        co_await Engine::Seconds(fadeHighscoreSwitcher->GetCurrentAnimatorStateInfo(0).length);
    }
}

// The high scores load without holding the mask, so their target is 0 and a counter of 0 already
// counts as complete. On a stage the target is the number of top rows; the rows around the player
// are not part of it.
int LeaderboardScreen::LoadingTarget() const {
    return IsHighScoreTab() ? 0 : static_cast<int>(leaderboardEntries.size());
}

// One comparison sets both the animator's bool and the visibility of its object, so they cannot
// disagree. With 15 top rows a counter of 14 keeps the mask up and 15 lifts it. Update reads the
// bool back as its gate for input, so this method also decides when buttons work.
void LeaderboardScreen::UpdateLoadingMask(int counter) {
    LeaderboardLoadingOwner::UpdateLoadingMask(counter);
    const int target = LoadingTarget();
    if (loadingAnimator) {
        loadingAnimator->SetBool("IsLoadingComplete", counter >= target);
        loadingAnimator->GetGameObject()->SetActive(counter < target);
    }
}

// Index 0 reads the season high scores and ends early; any other valid index sends two independent
// requests, one for the top rows and one for the rows around the player.
void LeaderboardScreen::DisplayLeaderboardInfos(int index) {
    // Comes before the requests, so that a counter reported by their answers is not set back to 0.
    UpdateLoadingMask(0);
    if (index == 0) {
        // Only a stage's answer names its board; without this the high scores would stand under the last stage's name.
        if (!leaderboardTerms.empty()) {
            leaderboardName.SetValue(leaderboardTerms[0].Localized());
        }
        StartRoutine(DisplayHighscores(c_HighScoreLimit));
        if (highScoreAutoScroll) {
            highScoreAutoScroll->StartQv();
            highScoreAutoScroll->InitScrollbars();
        }
        const PlayfabInstance* facade = Facade();
        if (facade != nullptr && facade->Seasons()) {
            // The index is raised by one for display: index 2 shows as 3. The three characters of
            // "{0}" are replaced by that number, and a translation without the marker is shown
            // unchanged.
            const int season = facade->Seasons()->GetCurrentSeasonIndex() + 1;
            std::string text = Engine::Terms::Translate("FestStageSelection/ZRMA/ZRMASeasonWithNumber");
            const std::size_t slot = text.find("{0}");
            if (slot != std::string::npos) {
                text.replace(slot, 3, std::to_string(season));
            }
            seasonLabel.SetValue(text);
        }
        return;
    }
    const Engine::Ref<LeaderboardManager> boards = LeaderboardManager::Instance(Engine::Edition::ZR2024);
    if (!boards || index < 0 || index >= static_cast<int>(leaderboardStats.size())) {
        return;
    }
    const std::string name = boards->GetLeaderboardStatisticName(leaderboardStats[index]);
    const Engine::Ref<LeaderboardScreen> self(this);
    // Shared by both requests, so a failure of either one resets the rows around the player.
    const auto failed = [self](const Backend::PlayFabError& /*failure*/) {
        if (!self) {
            return;
        }
        for (const Engine::Ref<PlayerProgressLeaderboardEntry>& row : self->leaderboardPlayerEntries) {
            if (row) {
                row->SetDefault();
            }
        }
    };
    // Starts at position 0 and asks for LeaderboardLimit entries. The answer is handed to a
    // routine, because filling the rows takes several frames.
    boards->GetLeaderboard(
        name, 0, LeaderboardLimit,
        [self](const LeaderboardManager::Entries& entries) {
            if (self) {
                self->StartRoutine(self->FillTopRows(entries));
            }
        },
        [self, failed](const Backend::PlayFabError& failure) {
            failed(failure);
            // The top rows keep what they showed but count as written, so that the mask lifts.
            if (self) {
                self->UpdateLoadingMask(static_cast<int>(self->leaderboardEntries.size()));
            }
        });
    boards->GetLeaderboardAroundPlayer(
        name, c_StageAroundPlayer,
        [self](const LeaderboardManager::Entries& entries) {
            if (self) {
                self->FillAroundRows(entries);
            }
        },
        failed);
}

// The entries are taken by value: the callback's reference ends with the callback, while this
// routine goes on over later frames.
Engine::Routine LeaderboardScreen::FillTopRows(LeaderboardManager::Entries entries) {
    // An index without a term leaves the previous board name in place.
    if (statisticIndex >= 0 && statisticIndex < static_cast<int>(leaderboardTerms.size())) {
        leaderboardName.SetValue(leaderboardTerms[statisticIndex].Localized());
    }
    // Made outside the co_await, where g++ 12 would destroy the lambda twice.
    LeaderboardRows::EmptyRow emptyRow = [](PlayerProgressLeaderboardEntry& row) { row.SetDefault(); };
    co_await LeaderboardRows::FillRowsOneAFrame(leaderboardEntries, std::move(entries), std::move(emptyRow));
}

// Writes its rows in one call without suspending, so a reference to the entries is enough here.
// Rows handed to the lambda go back to their default look.
void LeaderboardScreen::FillAroundRows(const LeaderboardManager::Entries& entries) {
    LeaderboardRows::FillRows(leaderboardPlayerEntries, entries,
                              [](PlayerProgressLeaderboardEntry& row) { row.SetDefault(); });
}

// Writes one row for each pick that can be resolved. index counts rows, not picks, so a pick that
// is left out makes no gap: if the second of three lookups fails, the first and third pick fill
// rows 0 and 1, ranked 1 and 2, and HideFrom starts at 2. When the scores or the song database
// cannot be had, the routine ends and the rows stay as they were.
Engine::Routine LeaderboardScreen::DisplayHighscores(int limit) {
    const Engine::Ref<HighScoreManager> highScores = HighScoreManager::Instance(Engine::Edition::ZR2024);
    const HighScoreManager::Songs* songs = nullptr;
    const GameSongDatabase* database = GameSongDatabase::Instance(Engine::Edition::ZR2024);
    if (!highScores || !highScores->TryGetSeasonHighScores(QBGame::GameModes::Classic, songs) || songs == nullptr ||
        database == nullptr) {
        co_return;
    }
    std::size_t index = 0;
    for (const HighScoreRows::Pick& pick : HighScoreRows::Choose(*songs, *database, limit)) {
        // A row that KeepRow accepts needs no identity request. The wait for the next frame
        // spreads a long run of such rows over several frames.
        if (HighScoreRows::KeepRow(highScoreEntries, index, pick)) {
            ++index;
            co_await Engine::NextFrame();
            continue;
        }
        // Fetched anew in each pass, because the loop suspends in between. If it is gone, the loop
        // stops and the rows not reached are hidden below.
        PlayfabInstance* facade = Facade();
        if (facade == nullptr) {
            break;
        }
        // answered ends the wait below, so both callbacks set it last, after name or failed has
        // its value.
        bool answered = false;
        std::string name;
        bool failed = false;
        facade->GetPlayerIdentity(
            pick.answer.player(),
            [&answered, &name](const std::shared_ptr<const GetPlayerIdentityResult>& identity) {
                // An answer without a save identity is no failure: the row is still shown, with an
                // empty name.
                if (identity && identity->GetSaveIdentity()) {
                    name = identity->GetSaveIdentity()->displayName;
                }
                answered = true;
            },
            [&answered, &failed](const Backend::PlayFabError& failure) {
                Engine::Log::Error("GetPlayerIdentity error : " + failure.ErrorMessage);
                failed = true;
                answered = true;
            });
        co_await Engine::Until([&answered] { return answered; });
        // Skips the increment, so the next pick takes this row.
        if (failed) {
            continue;
        }
        HighscoreData data;
        data.score = pick.answer.score();
        data.percent = HighScoreRows::Percent(pick.answer);
        data.song = pick.song;
        data.playfabId = pick.answer.player();
        data.name = name;
        RenderHighScoreRow(index, data);
        ++index;
    }
    // Rows are reused between visits; those past the new end would otherwise still show entries of
    // a longer, earlier list.
    HighScoreRows::HideFrom(highScoreEntries, index);
}

// Reuses the row at index, replaces it if the slot is empty, or appends a new one.
// DisplayHighscores raises index by one from 0, which is why push_back puts the new row at index.
// Without a template nothing can be created and the entry is dropped.
void LeaderboardScreen::RenderHighScoreRow(std::size_t index, const HighscoreData& data) {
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
            highScoreEntries.push_back(row);
        }
    }
    const PlayfabInstance* facade = Facade();
    // The test for an empty id matters because two empty ids would compare equal and mark a
    // stranger's row as the player's own.
    const bool own = facade != nullptr && !data.playfabId.empty() && data.playfabId == facade->PlayfabID();
    // Called for other players' rows as well, since a reused row may still carry the colour of the
    // player's own entry.
    if (row->isMinorEntry) {
        row->ChangeColor(own);
    }
    // The phone's own user name is its login identity, which no row shows.
    row->RenderData(data.song, data.playfabId, static_cast<int>(index) + 1, own ? std::string() : data.name, data.score,
                    data.percent);
    // Also brings back a row that HideFrom switched off for an earlier, shorter list.
    row->GetGameObject()->SetActive(true);
    row->screenParent = Engine::Ref<LeaderboardLoadingOwner>(this);
    row->UpdateLoading();
}

// Handles at most one action a frame. controllerScreen->canSwitchTabs serves as the focus: true
// means the tab bar has it, false the stage tabs, and LeaderboardStageSelector reads the same flag
// for its mark.
void LeaderboardScreen::Update() {
    if (onlinecheckPending || !controllerScreen) {
        return;
    }
    const bool complete = loadingAnimator && loadingAnimator->GetBool("IsLoadingComplete");
    // Without a connection the focus goes to the tab bar and the selection moves one tab on; the
    // buttons and the scrolling are skipped.
    if (LeaderboardRows::InternetDisconnected()) {
        controllerScreen->canSwitchTabs = true;
        if (controllerScreen->selectionTabs) {
            controllerScreen->selectionTabs->Next();
        }
        return;
    }
    // Loading clears the flag and its end does not set it again, so after a load the focus is on
    // the stage tabs until Up, L1 or R1 returns it to the bar.
    controllerScreen->canSwitchTabs = controllerScreen->canSwitchTabs && complete;
    // Read once before the branches, which change the flag themselves; the conditions all judge
    // the focus as it was at the start.
    const bool onTabBar = controllerScreen->canSwitchTabs;
    if (onTabBar && complete && Pressed(InputId::Down)) {
        controllerScreen->canSwitchTabs = false;
        PlaySound();
    } else if (!onTabBar && complete && Pressed(InputId::Up)) {
        controllerScreen->canSwitchTabs = true;
        PlaySound();
    } else if (!onTabBar && complete && (Pressed(InputId::L1) || Pressed(InputId::R1))) {
        // The shoulder buttons leave the stage tabs and change the outer tab in one press. If both
        // are pressed in the same frame, L1 wins.
        controllerScreen->canSwitchTabs = true;
        if (controllerScreen->selectionTabs) {
            if (Pressed(InputId::L1)) {
                controllerScreen->selectionTabs->Previous();
            } else {
                controllerScreen->selectionTabs->Next();
            }
        }
    } else if (!onTabBar && complete &&
               (Pressed(InputId::Left) || Pressed(InputId::Right) || Pressed(InputId::L2) || Pressed(InputId::R2))) {
        PlaySound();
        // Left and L2 win over Right and R2 when both directions are pressed in one frame.
        SwitchStage(Pressed(InputId::Left) || Pressed(InputId::L2) ? -1 : 1);
    }
    Scroll();
}

// Steps to the neighbouring tab and wraps at both ends. With ten stages and CrossPlay off, first
// is 1: a step on from 9 gives 10 and wraps to 1, a step back from 1 gives 0 and wraps to 9. With
// CrossPlay on, index 0 takes part as well.
void LeaderboardScreen::SwitchStage(int step) {
    const Engine::Ref<Engine::Animator> pane = IsHighScoreTab() ? fadeHighscoreSwitcher : fadeLeaderboardSwitcher;
    // Accepts a step only while the shown pane is in its fade-in state, so presses during the
    // fade-out are ignored and do not start a second DisplayTab over the running one.
    if (!pane || !pane->GetCurrentAnimatorStateInfo(0).IsName("SwitchStageFadeIn")) {
        return;
    }
    const int count = static_cast<int>(leaderboardStats.size());
    const int first = ::ZR2024::QBGame::GameGlobals::Get().CrossPlay ? 0 : 1;
    int next = statisticIndex + step;
    if (next >= count) {
        next = first;
    } else if (next < first) {
        next = count - 1;
    }
    const float now = Engine::Time::Real();
    // operator[] creates the entry with 0 on the first visit. A tab entered at 100 s and left at
    // 112.5 s adds 12.5, and later visits add to the same total.
    float& total = timePassedInLeaderboards[statisticIndex];
    total += now - currentTimePassed;
    const int left = std::clamp(statisticIndex, 0, 9);
    Engine::Log::Info(std::string("time passed in ") + c_StatisticNames[left] + " : " + FloatText(total));
    // The old index has to be saved before it is overwritten, as DisplayTab uses it to choose the
    // pane that fades out.
    statisticIndexPrevious = statisticIndex;
    statisticIndex = next;
    StartRoutine(DisplayTab());
    currentTimePassed = now;
}

// Moves the high-score list with the analogue input, bounded by its first and last row. Lists with
// fewer than four rows are not scrolled.
void LeaderboardScreen::Scroll() {
    if (highScoreEntries.size() < 4 || !highScoreAutoScroll) {
        return;
    }
    const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024);
    if (!input) {
        return;
    }
    // Runs before the axis is tested, so the auto-scroll gets its update also in frames without
    // stick input.
    highScoreAutoScroll->UpdateQv();
    // The two directions cancel out: up at 0.8 with down at 0.3 gives 0.5, and equal values give 0
    // and leave the position alone.
    const float axis = input->GetAxis(InputId::UpR) - input->GetAxis(InputId::DownR);
    if (axis == 0.0f) {
        return;
    }
    auto* first = highScoreEntries.front()
                      ? highScoreEntries.front()->GetGameObject()->GetComponent<Engine::RectTransform>().Get()
                      : nullptr;
    auto* last = highScoreEntries.back()
                     ? highScoreEntries.back()->GetGameObject()->GetComponent<Engine::RectTransform>().Get()
                     : nullptr;
    if (first == nullptr || last == nullptr) {
        return;
    }
    const float low = highScoreAutoScroll->GetScrollDestination(first, AutoScrollRect::Align::Auto).y;
    const float high = highScoreAutoScroll->GetScrollDestination(last, AutoScrollRect::Align::Auto).y;
    // Full deflection moves 1200 units a second whatever the frame rate; a frame of 1/60 s moves
    // 20.
    const float y = highScoreAutoScroll->ScrollPosition().y + Engine::Time::Delta() * axis * 120.0f * 10.0f;
    // std::clamp needs its lower bound first, and which end of the list has the smaller y is not
    // assumed here, hence the min and max.
    highScoreAutoScroll->SetScrollPosition(std::clamp(y, std::min(low, high), std::max(low, high)),
                                           Engine::RectTransform::Axis::Vertical);
}

void LeaderboardScreen::PlaySound() const {
    if (!StageSwitchedSoundEventReference.IsNull()) {
        Engine::Audio::SoundEvents::Instance().PlayOneShot(StageSwitchedSoundEventReference);
    }
}

// Without an input manager each button reads as not pressed, so callers need no test of their own.
bool LeaderboardScreen::Pressed(InputId id) const {
    const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024);
    return input && input->IsPressed(id);
}

}  // namespace Quorvel::ZR2024
