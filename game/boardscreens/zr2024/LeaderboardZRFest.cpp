/*
 * Runs a festival leaderboard panel: enabling it checks internet and sign-in, then DisplayStage
 * fades out, requests the stage at statisticIndex and fades back in. The answers fill the top rows
 * and the rows around the player, and a loading counter sets the animator bool that Update reads
 * before it accepts input. The focus lies either on the panel's tab or on the board; the tab
 * toggle's interactable state shows which, and blockInputLocal keeps that choice from frame to
 * frame. OnDisable has to give the toggle back in a usable state.
 */
#include "game/boardscreens/zr2024/LeaderboardZRFest.h"

#include <string>

#include "app/services/zr2024/UserProfile.h"
#include "avatar/guide/zr2024/AvatarGuide.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventSystem.h"
#include "game/boardscreens/LeaderboardAvatarsCache.h"
#include "game/boardscreens/zr2024/LeaderboardRows.h"
#include "game/boardscreens/zr2024/LeaderboardStageSelector.h"
#include "game/boardscreens/zr2024/PlayerProgressLeaderboardEntry.h"
#include "game/input/InputManager.h"
#include "game/popups/zr2024/OneButtonPopup.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/tabs/zr2024/TabToggle.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<LeaderboardZRFest> c_LeaderboardZRFestType("ZR2024.Quorvel.LeaderboardZRFest");

constexpr int c_FestivalAroundPlayer = 11;

// Accepts an empty reference, so the outline and the stage helpers are optional in the layout.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void LeaderboardZRFest::Describe(Engine::TypeBuilder<LeaderboardZRFest>& type) {
    type.Field("mainStageHelper", &LeaderboardZRFest::mainStageHelper);
    type.Field("localStageHelper", &LeaderboardZRFest::localStageHelper);
    type.Field("selectedOutline", &LeaderboardZRFest::selectedOutline);
    type.Field("fadeLeaderboardSwitcher", &LeaderboardZRFest::fadeLeaderboardSwitcher);
    type.Field("loadingAnimator", &LeaderboardZRFest::loadingAnimator);
    type.Field("controllerTab", &LeaderboardZRFest::controllerTab);
    type.Field("leaderboardEntries", &LeaderboardZRFest::leaderboardEntries);
    type.Field("leaderboardPlayerEntries", &LeaderboardZRFest::leaderboardPlayerEntries);
    type.Field("cache", &LeaderboardZRFest::cache);
    type.Field("avatarGuides", &LeaderboardZRFest::avatarGuides);
    type.Field("selectors", &LeaderboardZRFest::selectors);
    type.Field("leaderboardTerms", &LeaderboardZRFest::leaderboardTerms);
    type.Field("leaderboardName", &LeaderboardZRFest::leaderboardName);
    type.Field("statisticIndex", &LeaderboardZRFest::statisticIndex);
    type.Field("error", &LeaderboardZRFest::error);
    type.Field("StageSwitchedSoundEventReference", &LeaderboardZRFest::StageSwitchedSoundEventReference);
    type.Method("Init", &LeaderboardZRFest::Init);
    type.Method("ChangeInfosDuringFade", &LeaderboardZRFest::ChangeInfosDuringFade);
    type.Method("BackToMainMenu", &LeaderboardZRFest::BackToMainMenu);
}

// Subscribes before RunChecks starts, so that an early answer is not missed. onlinecheckPending
// keeps Update idle until the checks have passed, and stays set if they fail.
void LeaderboardZRFest::OnEnable() {
    ::ZR2024::QBGame::UserProfile::OnInternetStatusEvent().Subscribe(this, &LeaderboardZRFest::OnInternetStatus);
    ::ZR2024::QBGame::UserProfile::OnSignInStatusEvent().Subscribe(
        this, [this]() { ready_status = LeaderboardRows::SignInReady() ? 1 : 2; });
    onlinecheckPending = true;
    StartRoutine(RunChecks());
}

void LeaderboardZRFest::OnDisable() {
    ::ZR2024::QBGame::UserProfile::OnInternetStatusEvent().UnsubscribeAll(this);
    ::ZR2024::QBGame::UserProfile::OnSignInStatusEvent().UnsubscribeAll(this);
    if (AvatarManagerBase* avatars = AvatarManagerBase::Instance()) {
        for (int slot = 1; slot <= 3; ++slot) {
            avatars->DisableAvatar(slot);
        }
    }
    // The tab that the panel silenced while the focus was on the board, or while it loaded, would take no tap again.
    SetActive(selectedOutline, false);
    blockInputLocal = false;
    if (const Engine::Ref<Engine::Toggle> toggle = controllerTab ? controllerTab->GetToggle() : nullptr) {
        toggle->SetInteractable(true);
    }
    Engine::Log::Info("Release object pool");
}

// Passes two gates, internet and then sign-in, and starts the display right after them; a failure
// at either shows the error and ends the routine.
Engine::Routine LeaderboardZRFest::RunChecks() {
    // Each run waits for its own answers: flags left by an earlier run would end it at once.
    ready_status = 0;
    if (LeaderboardRows::InternetDisconnected()) {
        // Cleared before the request, so that an answer given during the call is not wiped out
        // afterwards.
        networkcheckonValidate = false;
        LeaderboardRows::CheckInternetAccess();
    } else {
        networkcheckonValidate = true;
    }
    co_await Engine::Until([this] { return networkcheckonValidate; });
    // OnInternetStatus sets the flag for a good and a bad answer alike, so the connection is read
    // once more.
    if (LeaderboardRows::InternetDisconnected()) {
        ShowError();
        co_return;
    }
    if (LeaderboardRows::SignInReady()) {
        ready_status = 1;
    } else {
        LeaderboardRows::CheckAvailability();
    }
    co_await Engine::Until([this] { return ready_status != 0; });
    if (ready_status == 2) {
        Engine::Log::Error(std::string("[LeaderboardScreen] Check UserProfile status SignedIn : ") +
                           (::ZR2024::QBGame::UserProfile::IsSignedIn() ? "True" : "False"));
        ShowError();
        co_return;
    }
    onlinecheckPending = false;
    StartRoutine(DisplayStage());
}

// Ends the wait in RunChecks whatever the answer is. The subscription lasts until OnDisable, so a
// connection lost after the checks also brings up the error.
void LeaderboardZRFest::OnInternetStatus(bool connected) {
    networkcheckonValidate = true;
    if (!connected) {
        ShowError();
    }
}

void LeaderboardZRFest::ShowError() {
    if (!error) {
        return;
    }
    error->GetGameObject()->SetActive(true);
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->AddLayer(error.Get(), true);
    }
}

void LeaderboardZRFest::Init() {
    StartRoutine(DisplayStage());
}

void LeaderboardZRFest::ChangeInfosDuringFade(int /*unused*/) {
    StartRoutine(DisplayStage());
}

// Sends the request between the two fades, when the old rows have had time to fade. Without an
// animator the request goes out at once and both waits are skipped.
Engine::Routine LeaderboardZRFest::DisplayStage() {
    if (fadeLeaderboardSwitcher) {
        fadeLeaderboardSwitcher->SetTrigger("Fade Out");
        co_await Engine::Seconds(fadeLeaderboardSwitcher->GetCurrentAnimatorStateInfo(0).length);
    }
    RequestStage();
    if (fadeLeaderboardSwitcher) {
        fadeLeaderboardSwitcher->SetTrigger("Fade In");
        co_await Engine::Seconds(fadeLeaderboardSwitcher->GetCurrentAnimatorStateInfo(0).length);
    }
}

void LeaderboardZRFest::RequestStage() {
    // Set to 0 ahead of the requests, so that counters reported by their answers are not
    // overwritten.
    UpdateLoadingMask(0);
    const Engine::Ref<LeaderboardManager> boards = LeaderboardManager::Instance(Engine::Edition::ZR2024);
    if (!boards || statisticIndex < 0 || statisticIndex >= static_cast<int>(leaderboardStats.size())) {
        return;
    }
    const std::string name = boards->GetLeaderboardStatisticName(leaderboardStats[statisticIndex]);
    const Engine::Ref<LeaderboardZRFest> self(this);
    boards->GetLeaderboard(
        name, 0, LeaderboardLimit,
        [self](const LeaderboardManager::Entries& entries) {
            // A panel left meanwhile asks again when it is shown.
            if (self && self->IsActiveAndEnabled()) {
                self->StartRoutine(self->FillTopRows(entries));
            }
        },
        [self](const Backend::PlayFabError& /*failure*/) {
            // The rows keep what they showed but count as written, so that the mask lifts and input comes back.
            if (self) {
                self->UpdateLoadingMask(static_cast<int>(self->leaderboardEntries.size()));
            }
        });
    // The failure callback is empty: the rows around the player keep their content, and they do
    // not count towards the loading mask.
    boards->GetLeaderboardAroundPlayer(name, c_FestivalAroundPlayer,
                                       [self](const LeaderboardManager::Entries& entries) {
                                           if (self) {
                                               self->FillAroundRows(entries);
                                           }
                                       },
                                       {});
}

// Holds its own copy of the entries, because it suspends while it fills the rows and the
// callback's reference would not last that long.
Engine::Routine LeaderboardZRFest::FillTopRows(LeaderboardManager::Entries entries) {
    if (statisticIndex >= 0 && statisticIndex < static_cast<int>(leaderboardTerms.size())) {
        leaderboardName.SetValue(leaderboardTerms[statisticIndex].Localized());
    }
    // Index 0 shows the main helper and index 1 the local one; any other index hides both.
    SetActive(mainStageHelper, statisticIndex == 0);
    SetActive(localStageHelper, statisticIndex == 1);
    // Made outside the co_await, where g++ 12 would destroy the lambda twice.
    LeaderboardRows::EmptyRow emptyRow = [](PlayerProgressLeaderboardEntry& row) { row.RenderData(); };
    co_await LeaderboardRows::FillRowsOneAFrame(leaderboardEntries, std::move(entries), std::move(emptyRow));
}

void LeaderboardZRFest::FillAroundRows(const LeaderboardManager::Entries& entries) {
    LeaderboardRows::FillRows(leaderboardPlayerEntries, entries,
                              [](PlayerProgressLeaderboardEntry& row) { row.RenderData(); });
}

// Complete means that the counter has reached the number of top rows: with 15 rows, 14 is still
// loading and 15 is done. A panel without top rows is complete at once.
void LeaderboardZRFest::UpdateLoadingMask(int counter) {
    LeaderboardLoadingOwner::UpdateLoadingMask(counter);
    if (loadingAnimator) {
        loadingAnimator->SetBool("IsLoadingComplete", counter >= static_cast<int>(leaderboardEntries.size()));
    }
}

bool LeaderboardZRFest::IsFadingIn() const {
    return fadeLeaderboardSwitcher &&
           fadeLeaderboardSwitcher->GetCurrentAnimatorStateInfo(0).IsName("SwitchStageFadeIn");
}

// Works out the loading state, writes it to the tab toggle and then handles at most one button
// action. The toggle is rewritten in each frame, so a change made to it below lasts only together
// with the matching change of blockInputLocal.
void LeaderboardZRFest::Update() {
    if (onlinecheckPending) {
        return;
    }
    const bool complete = loadingAnimator && loadingAnimator->GetBool("IsLoadingComplete");
    if (!complete) {
        // Remembers across frames that a load took place, so that the tab is selected again once
        // when it becomes usable.
        isLoadingStarted = true;
    }
    const Engine::Ref<Engine::Toggle> toggle = controllerTab ? controllerTab->GetToggle() : nullptr;
    if (!toggle) {
        return;
    }
    // The tab is usable only when nothing is loading and the focus is not on the board. Read back
    // in the next line, the value tells where the focus is.
    toggle->SetInteractable(complete && !blockInputLocal);
    const bool onTabRow = toggle->Interactable();
    if (isLoadingStarted && onTabRow) {
        SelectTab();
        isLoadingStarted = false;
    }
    if (!complete) {
        return;
    }
    // Down gives the focus to the board: the outline marks it, and blockInputLocal keeps the
    // toggle off in the following frames. Up reverses these steps and selects the tab again.
    if (onTabRow && Pressed(InputId::Down)) {
        SetActive(selectedOutline, true);
        toggle->SetInteractable(false);
        blockInputLocal = true;
        PlaySound();
    } else if (!onTabRow && Pressed(InputId::Up)) {
        SetActive(selectedOutline, false);
        toggle->SetInteractable(true);
        SelectTab();
        blockInputLocal = false;
        PlaySound();
    } else if (!onTabRow &&
               (Pressed(InputId::Left) || Pressed(InputId::Right) || Pressed(InputId::L2) || Pressed(InputId::R2))) {
        PlaySound();
        // Left and L2 take precedence when both directions are pressed in one frame.
        const int step = Pressed(InputId::Left) || Pressed(InputId::L2) ? -1 : 1;
        const int next = statisticIndex + step;
        // The stages do not wrap around: a step back from 0 gives -1 and is dropped, as is a step
        // past the last stage, and the rows are not requested again.
        if (next >= 0 && next < static_cast<int>(leaderboardStats.size())) {
            statisticIndex = next;
            StartRoutine(DisplayStage());
        }
    }
}

void LeaderboardZRFest::PlaySound() const {
    if (StageSwitchedSoundEventReference.IsNull()) {
        return;
    }
    Engine::Audio::SoundEvents::Instance().PlayOneShot(StageSwitchedSoundEventReference);
}

// Hands the event system's selection to the tab's object; without an event system or a tab the
// selection stays as it is.
void LeaderboardZRFest::SelectTab() const {
    if (const Engine::Ref<Engine::EventSystem> events = Engine::EventSystem::Current(); events && controllerTab) {
        events->SetSelectedGameObject(controllerTab->GetGameObject());
    }
}

bool LeaderboardZRFest::Pressed(InputId id) const {
    const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2024);
    return input && input->IsPressed(id);
}

}  // namespace Quorvel::ZR2024
