/*
 * Turns the phone into a microphone for the console: recorded blocks are sent over the link while
 * the screen shows whether the singer is playing, unassigned, unavailable or disconnected. Audio
 * arrives on the recorder's thread, which shares only the per-edition statics with the main
 * thread; Update and FrontUpdate pick up the energy and the stop request from there. Link and
 * assignment events lead to UpdateDisplayMode, which works out the display afresh from the
 * client's state. A lost link goes through TryReconnection, which opens the automatic connection
 * screen on top; leaving goes through Back, which closes the link first.
 */
#include "link/screens/MicrophoneScreenState.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "app/backstack/BackButtonManager.h"
#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/menus/BottomMenuUI.h"
#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "app/ui/BlackFader.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/MobileMain.h"
#include "framework/routines/CoroutineManager.h"
#include "link/client/LiteNetGameClient.h"
#include "link/client/NetworkController.h"
#include "link/microphone/AudioData.h"
#include "link/microphone/FModMicrophone.h"
#include "link/screens/PlayerColors.h"

namespace QBGame {
namespace {

using EMicroDisplayMode = MicrophoneScreenState::EMicroDisplayMode;
using ENetworkQuality = PingManager::ENetworkQuality;
using Quorvel::Network::Client::NetworkController;

const StateRegistration c_MicrophoneScreenState(EGameState::MicrophoneScreen,
                                                [] { return ZADidaz::MakeQBObject<MicrophoneScreenState>(); });

/// What each edition's screen keeps between its entries. The mixer thread reads and writes the atomics.
struct RecordingStatics {
    // Not atomic: it is read and written by the main thread's calls, while the recorder's callback
    // leaves it alone.
    bool s_IsRecording = false;
    std::atomic<float> s_Energy = 0.0f;
    // Set by the recorder's callback when the link is down, and taken back by Update, which does
    // the actual stop.
    std::atomic<bool> stopRequested = false;
    Engine::Owner listener;  // holds the recorder's subscription
};

// Kept per edition for the whole process rather than in the screen, so a late audio block still
// finds valid memory after the screen has gone.
RecordingStatics& Statics(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<RecordingStatics>>()[edition];
}

bool Contains(const std::string& name, std::string_view text) {
    return name.find(text) != std::string::npos;
}

bool IsLinkUp(Engine::Edition edition) {
    return NetworkController::ConnectionState(edition) == ConnectionState::Connected;
}

void PlayFade(Engine::GameObject* object, bool mirrored) {
    AnimActivator::PlayAnimations(object, "Fade", mirrored);
}

}  // namespace

MicrophoneScreenState::MicrophoneScreenState()
    : GameState(AppKey(EGameState::MicrophoneScreen, Engine::CreationEdition())) {
    m_PrefabPath = "Game/";
}

bool MicrophoneScreenState::IsRecording(Engine::Edition edition) {
    return Statics(edition).s_IsRecording;
}

void MicrophoneScreenState::SetIsRecording(Engine::Edition edition, bool recording) {
    RecordingStatics& statics = Statics(edition);
    // Makes repeated calls harmless: Enter and a later connected event both start the recording,
    // and a second subscription would send every block twice.
    if (statics.s_IsRecording == recording) {
        return;
    }
    statics.s_IsRecording = recording;
    if (recording) {
        // Subscribed before the start, so that the first block has a listener. The handler
        // captures the edition and no screen, so it does not depend on the screen's lifetime.
        FModMicrophone::OnAudioData().Subscribe(&statics.listener,
                                                [edition](AudioData block) { OnNewAudioData(edition, block); });
        FModMicrophone::StartRecording();
    } else {
        // The reverse order of the start: StopRecording waits for the recorder's thread, so no
        // block is being handled when the listener is removed.
        FModMicrophone::StopRecording();
        FModMicrophone::OnAudioData().UnsubscribeAll(&statics.listener);
    }
}

void MicrophoneScreenState::StartRecording(Engine::Edition edition) {
    SetIsRecording(edition, true);
}

void MicrophoneScreenState::StopRecording(Engine::Edition edition) {
    SetIsRecording(edition, false);
    // Cleared after the stop, when no further block can overwrite it; the sound indicator then
    // falls to empty instead of freezing at the last level.
    Statics(edition).s_Energy = 0.0f;
}

float MicrophoneScreenState::Energy(Engine::Edition edition) {
    return Statics(edition).s_Energy;
}

// Runs on the recorder's thread for each block, so it must not touch the screen or its widgets.
// With the link up it stores the energy for the indicator and passes the block on.
void MicrophoneScreenState::OnNewAudioData(Engine::Edition edition, AudioData block) {
    RecordingStatics& statics = Statics(edition);
    if (!IsLinkUp(edition)) {
        // Stopping the recorder waits for its thread, which is this one: the main thread does it.
        statics.stopRequested = true;
        return;
    }
    statics.s_Energy = block.Energy();
    NetworkController::SendAudioData(edition, block);
}

void MicrophoneScreenState::OnPrefabLoaded(const std::string& name) {
    GameState::OnPrefabLoaded(name);
    // DisplayOf uses the number of an EMicroDisplayMode as the index into m_Displays, so these
    // names have to stay in the order of that enum.
    const std::array<const char*, 4> names{"PlayingDisplay", "UnassignedDisplay", "UnavailableDisplay",
                                           "DisconnectedDisplay"};
    for (std::size_t mode = 0; mode < names.size(); ++mode) {
        FindSceneObject(m_Displays[mode], names[mode], true);
    }
    FindSceneObject(m_SoundIndicator, "SoundIndicator", true);
    FindComponent(m_SoundIndicatorFill, "SoundIndicatorFill");
    FindComponent(m_UserNameText, "UserName");
    FindComponent(m_MicrophoneDisconnectedText, "MicrophoneDisconnectedText");
    FindSceneObject(m_RetryButton, "RetryButton");
    FindSceneObject(m_MobileCheckMark, "CheckMark");
    FindSceneObject(m_HomeButton, "HomeButton", false);
    if (GetEdition() == Engine::Edition::ZR2025) {
        if (FindComponent(m_PingText, "PingText")) {
            m_PingText->SetText("");
        }
        if (FindComponent(m_BadNetworkQuality, "BadNetworkQuality")) {
            m_BadNetworkQuality->SetAlpha(0.0f);
        }
        FindComponent(m_LinkStatus, "LinkStatus");
    }
    // All displays start out transparent; UpdateDisplayMode then fades in the one that applies.
    for (const auto& display : m_Displays) {
        if (display) {
            if (const auto group = display->GetComponent<Engine::CanvasGroup>()) {
                group->SetAlpha(0.0f);
            }
        }
    }
    if (m_SoundIndicator) {
        m_SoundIndicator->GetTransform()->SetLocalScale(Engine::Vector3(0.0f));
    }

    // Without the game client the screen still opens: GetDisplayMode answers Unavailable, and
    // Subscribe passes over the client's events.
    m_LiteNetGameClient = LiteNetGameClient::Instance(GetEdition());
    if (!m_LiteNetGameClient) {
        Engine::Log::Error("Did not find LiteNetGameClient Instance");
        return;
    }
    m_LiteNetClient = m_LiteNetGameClient->Client();
    if (!m_LiteNetClient) {
        Engine::Log::Error("Did not find LiteNetClient");
    }
}

void MicrophoneScreenState::Enter() {
    ShowPrefab();
    GameState::Enter();
    const Engine::Edition edition = GetEdition();
    // Cleared before the recorder starts: a request left over from an earlier visit could
    // otherwise stop the new recording at the first Update.
    Statics(edition).stopRequested = false;
    StartRecording(edition);
    m_IsDisconnected = false;
    m_IsLeaving = false;
    m_IsReconnectionWanted = false;
    m_LinkStatusVisibility = 1.0f;
    Subscribe();
    // Count stands for no display yet. It differs from every real mode, so the call below shows a
    // display even when the screen is entered again in the mode it was left in, and has nothing to
    // fade out.
    m_DisplayMode = EMicroDisplayMode::Count;
    UpdateDisplayMode();
    Engine::Device::Profile().SleepTimeout = Engine::SleepTimeout::NeverSleep;
}

void MicrophoneScreenState::Exit() {
    StopRecording(GetEdition());
    Unsubscribe();
    GameState::Exit();
    HidePrefab();
    Engine::Device::Profile().SleepTimeout = Engine::SleepTimeout::SystemSetting;
}

void MicrophoneScreenState::Subscribe() {
    if (m_LiteNetClient) {
        // Ends a reconnection, including one that was only noted for later. The recording is
        // started again because Update may have stopped it while the link was down; if it still
        // runs, the call does nothing.
        m_LiteNetClient->OnConnectedPeer.Subscribe(this, [this](const auto&, const auto&) {
            m_IsDisconnected = false;
            m_IsReconnectionWanted = false;
            StartRecording(GetEdition());
            UpdateDisplayMode();
        });
        m_LiteNetClient->OnDisconnectedPeer.Subscribe(this, [this](const auto&, auto&) { TryReconnection(); });
    }
    if (m_LiteNetGameClient) {
        m_LiteNetGameClient->OnMicrophoneOffReceived.Subscribe(this, [this] { UpdateDisplayMode(); });
        m_LiteNetGameClient->OnMicrophoneOnReceived.Subscribe(this, [this] { UpdateDisplayMode(); });
        m_LiteNetGameClient->OnAssignMessage.Subscribe(this, &MicrophoneScreenState::OnAssign);
        m_LiteNetGameClient->OnUnassignMessage.Subscribe(this, &MicrophoneScreenState::OnUnassign);
    }
    if (GetEdition() == Engine::Edition::ZR2025) {
        PingManager::OnNetworkQualityChanged().Subscribe(this, &MicrophoneScreenState::OnNetworkQualityChanged);
    }
    ZADidaz::GameGeneric::MobileMain::OnApplicationPauseCB().Subscribe(this, &MicrophoneScreenState::OnPause);
    // Meant for a single fade: the handler removes itself. Unsubscribe removes it as well, for a
    // screen that is left before a fade has ended.
    BlackFader::OnEndFade().Subscribe(this, &MicrophoneScreenState::PlayHomeButtonAnimation);
}

// Has to match Subscribe entry by entry, as the handlers point at this screen: one added there and
// not removed here could be called after the screen is destroyed.
void MicrophoneScreenState::Unsubscribe() {
    if (m_LiteNetClient) {
        m_LiteNetClient->OnConnectedPeer.UnsubscribeAll(this);
        m_LiteNetClient->OnDisconnectedPeer.UnsubscribeAll(this);
    }
    if (m_LiteNetGameClient) {
        m_LiteNetGameClient->OnMicrophoneOffReceived.UnsubscribeAll(this);
        m_LiteNetGameClient->OnMicrophoneOnReceived.UnsubscribeAll(this);
        m_LiteNetGameClient->OnAssignMessage.UnsubscribeAll(this);
        m_LiteNetGameClient->OnUnassignMessage.UnsubscribeAll(this);
    }
    PingManager::OnNetworkQualityChanged().UnsubscribeAll(this);
    ZADidaz::GameGeneric::MobileMain::OnApplicationPauseCB().UnsubscribeAll(this);
    BlackFader::OnEndFade().UnsubscribeAll(this);
}

void MicrophoneScreenState::Update() {
    GameState::Update();
    const Engine::Edition edition = GetEdition();
    // The exchange reads and clears the flag in one step, so a request made at that moment by the
    // recorder's thread is not lost. The link is checked again because it may have come back since
    // the block that asked for the stop.
    if (Statics(edition).stopRequested.exchange(false) && !IsLinkUp(edition)) {
        StopRecording(edition);
    }
    // The phone is kept awake only while it records: once a lost link has stopped the recorder, it
    // may go to sleep. The setting is written only when it changes.
    const int sleep = IsRecording(edition) ? Engine::SleepTimeout::NeverSleep : Engine::SleepTimeout::SystemSetting;
    if (Engine::Device::Profile().SleepTimeout != sleep) {
        Engine::Device::Profile().SleepTimeout = sleep;
    }
    if (edition == Engine::Edition::ZR2025) {
        UpdateNetworkBadge();
    }
}

void MicrophoneScreenState::FrontUpdate() {
    GameState::FrontUpdate();
    if (m_SoundIndicatorFill) {
        // The square root lifts quiet voices: an energy of 0.01 fills 4 * 0.1 = 0.4 of the
        // indicator, and from 0.0625 on it is full.
        m_SoundIndicatorFill->SetFillAmount(std::min(4.0f * std::sqrt(Energy(GetEdition())), 1.0f));
    }
    // Carries out the reconnection that TryReconnection put off while the previous one still
    // covered this screen.
    if (m_IsReconnectionWanted && !m_IsLeaving) {
        RequestReconnection();
    }
    // Developer keys: a pause, and a reconnection.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::A)) {
        OnPause(true);
    }
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Z)) {
        TryReconnection();
    }
}

// The order of the checks is the order of importance: a lost link hides everything the client
// reports, and a microphone switched off by the console shows Unavailable even for an assigned
// singer.
EMicroDisplayMode MicrophoneScreenState::GetDisplayMode() const {
    if (!m_LiteNetGameClient) {
        return EMicroDisplayMode::Unavailable;
    }
    if (m_IsDisconnected) {
        return EMicroDisplayMode::Disconnected;
    }
    if (!m_LiteNetGameClient->IsMicroOn()) {
        return EMicroDisplayMode::Unavailable;
    }
    return m_LiteNetGameClient->IsAssigned() ? EMicroDisplayMode::Playing : EMicroDisplayMode::Unassigned;
}

Engine::GameObject* MicrophoneScreenState::DisplayOf(EMicroDisplayMode mode) const {
    // Count has no entry in m_Displays, so it must not be used as an index.
    return mode == EMicroDisplayMode::Count ? nullptr : m_Displays[static_cast<std::size_t>(mode)].Get();
}

void MicrophoneScreenState::UpdateDisplayMode() {
    const EMicroDisplayMode next = GetDisplayMode();
    const EMicroDisplayMode current = m_DisplayMode;
    Engine::GameObject* const shown = DisplayOf(current);
    // If a needed part is absent, nothing is played and m_DisplayMode keeps its value, so a later
    // call tries the whole change again instead of leaving it half done.
    if (next == current || !m_SoundIndicator || !m_MobileCheckMark || !DisplayOf(next) ||
        (!shown && current != EMicroDisplayMode::Count)) {
        return;
    }
    if (current != EMicroDisplayMode::Count) {
        PlayFade(shown, true);
    }
    // Playing and Unassigned share the sound indicator, so it fades only when the change enters or
    // leaves this pair. From Playing to Unassigned it stays as it is, from Playing to Disconnected
    // it fades out, and from Count to Disconnected it is not touched.
    const auto isVoice = [](EMicroDisplayMode mode) {
        return mode == EMicroDisplayMode::Playing || mode == EMicroDisplayMode::Unassigned;
    };
    if (isVoice(next) && !isVoice(current)) {
        PlayFade(m_SoundIndicator.Get(), false);
    } else if (!isVoice(next) && isVoice(current)) {
        PlayFade(m_SoundIndicator.Get(), true);
    }
    // The animation runs forwards for Playing and mirrored for the other modes.
    AnimActivator::PlayAnimations(m_MobileCheckMark.Get(), "Assigned", next != EMicroDisplayMode::Playing);

    m_DisplayMode = next;
    PlayFade(DisplayOf(next), false);
    if (next == EMicroDisplayMode::Playing) {
        AnimActivator::PlayAnimations(DisplayOf(next), "PlayingAnim", false);
    }
}

void MicrophoneScreenState::OnAssign(const std::string& label, const Engine::Color& color) {
    UpdateDisplayMode();
    if (m_UserNameText) {
        m_UserNameText->SetText(label);
        // The 2025 edition shows the console's colour through ConvertColor; the others use it as
        // received.
        m_UserNameText->SetColor(GetEdition() == Engine::Edition::ZR2025 ? ConvertColor(color) : color);
    }
}

void MicrophoneScreenState::OnUnassign() {
    UpdateDisplayMode();
}

void MicrophoneScreenState::TryReconnection() {
    // Once leaving has closed the link, finding the console again would cover a screen that is going: the
    // reconnection's own back would then spend the step that leads to the menu, and leave no screen at all.
    if (m_IsDisconnected || m_IsLeaving) {
        return;
    }
    if (m_RetryButton) {
        m_RetryButton->SetActive(false);
    }
    if (m_MicrophoneDisconnectedText) {
        m_MicrophoneDisconnectedText->SetText(LocalizationWrapper::GetLocalizedText("MicrophoneDisconnectedText"));
    }
    // Set before the update, because GetDisplayMode reads it. It also turns away further calls
    // until a connection or the retry button clears it, so one lost link opens one reconnection.
    m_IsDisconnected = true;
    UpdateDisplayMode();
    const FSMState* reconnection = Fsm() ? Fsm()->GetState(Key(EAppState::LitenetAutoConnection)) : nullptr;
    if (reconnection && reconnection->Active()) {
        // The last reconnection is still over this screen, closing once it has decided: asked for now, the next
        // one would be lost, or would open as that one leaves without this screen ever coming to the front, so
        // that the step back to the menu would not be noted again. It is asked for once this screen is in front.
        m_IsReconnectionWanted = true;
        return;
    }
    RequestReconnection();
}

void MicrophoneScreenState::RequestReconnection() {
    // Cleared before the state is asked for, so that FrontUpdate does not ask again on the next
    // frame.
    m_IsReconnectionWanted = false;
    if (Fsm()) {
        Fsm()->SetState(Key(EAppState::LitenetAutoConnection));
    }
}

// Pausing closes the link, and resuming looks for the console again. If the disconnection event
// has already begun a reconnection, the call on resume stops at m_IsDisconnected.
void MicrophoneScreenState::OnPause(bool paused) {
    if (paused) {
        if (m_LiteNetGameClient) {
            m_LiteNetGameClient->Disconnect();
        }
        return;
    }
    TryReconnection();
}

void MicrophoneScreenState::BackToFront() {
    GameState::BackToFront();
    // After a successful reconnection the connected event has cleared the flag, and the display
    // catches up with the client. After a failed one the disconnected display stays, with its text
    // and retry button.
    if (!m_IsDisconnected) {
        UpdateDisplayMode();
    }
}

void MicrophoneScreenState::ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& args) {
    GameState::ReceiveData(reference, args);
    // Sent by LitenetAutoConnectionState just before it uncovers this screen. m_IsDisconnected
    // stays set, so the display does not change; only its text and the retry button do.
    if (reference != ZADidaz::ReferenceKey("ReconnectionFailed")) {
        return;
    }
    // The failure is shown with its retry: no reconnection follows by itself.
    m_IsReconnectionWanted = false;
    if (m_MicrophoneDisconnectedText) {
        m_MicrophoneDisconnectedText->SetText(LocalizationWrapper::GetLocalizedText("ReconnectionFailedText"));
    }
    if (m_RetryButton) {
        m_RetryButton->SetActive(true);
    }
}

bool MicrophoneScreenState::OnUIButton(Engine::Button& button) {
    if (GameState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (Contains(name, "PairingTutorial")) {
        if (Fsm()) {
            Fsm()->SetState(Key(EAppState::PairingTutorial));
        }
    } else if (Contains(name, "Home")) {
        // The popup's answer comes later, and the step back one frame after that, so the screen is
        // held weakly and looked up only when it is needed.
        const std::weak_ptr<ZADidaz::QBObject> screen = weak_from_this();
        const auto leave = [screen] {
            ZADidaz::CoroutineManager::DelayOneFrame([screen] {
                const auto state = std::dynamic_pointer_cast<MicrophoneScreenState>(screen.lock());
                // The console may have gone while the question was open: the reconnection then covers the
                // screen and leads on, and stepping back beneath it would leave no screen at all.
                if (!state || !state->IsTopStateSelf()) {
                    return;
                }
                // The button goes once the answer has reached the step back, also when that step had nothing to
                // leave by (no console client, or no pairing connector).
                state->Back({});
                AnimActivator::PlayAnimations(state->GuiPrefab().Get(), "HomeButton", false);
            });
        };
        Main::YesNoPopUp(
            LocalizationWrapper::GetLocalizedText("MicrophoneQuitPopupText"), std::nullopt, std::nullopt, leave, [] {},
            {}, std::string());
    } else if (Contains(name, "Retry")) {
        // TryReconnection returns at once while this flag is set, so a retry has to clear it
        // first.
        m_IsDisconnected = false;
        TryReconnection();
    } else if (Contains(name, "Ping") && GetEdition() == Engine::Edition::ZR2025) {
        NetworkController::SendPing(GetEdition());
    }
    return false;
}

void MicrophoneScreenState::Back(Action done) {
    if (!m_LiteNetGameClient || !m_LiteNetGameClient->AppConnector()) {
        return;
    }
    // Set before the link is closed: the disconnection this causes would otherwise reach
    // TryReconnection and open a reconnection over the screen being left. Enter resets it.
    m_IsLeaving = true;
    m_LiteNetGameClient->Disconnect();
    // Brings the bottom menu back and then calls the caller's action, which may be empty. It is
    // handed on to whichever way out is taken below.
    auto then = [done = std::move(done)] {
        BottomMenuUI::SetMenuActive(true);
        if (done) {
            done();
        }
    };
    if (HasNoWayBack()) {
        BackToHome(std::move(then));
        return;
    }
    GameState::Back(std::move(then));
}

bool MicrophoneScreenState::HasNoWayBack() const {
    // Being alone on the machine is not enough: if the back button manager still has a registered
    // state, the usual step back has somewhere to go.
    const bool alone = Fsm() == nullptr || Fsm()->StateStackCount() <= 1;
    return alone && BackButtonManager::IsRegisteredStatesEmpty(GetEdition());
}

void MicrophoneScreenState::BackToHome(Action done) {
    // The step back to the menu can be spent by a screen that covered this one. Going back would then do nothing
    // and leave the singer here with no way out; the menu level is loaded onto Home instead, as the side menu does.
    SetShouldRegister(false);
    // Both values have to be written before the reload is asked for, as they say where it leads.
    WriteValue(Key(EStateExchange::LevelToLoad), -1);
    WriteValue(Key(EStateExchange::StateToLoad), EAppState::Home);
    FadeAndReload(std::move(done), 0.5f);
}

void MicrophoneScreenState::PlayHomeButtonAnimation() {
    if (m_HomeButton) {
        m_HomeButton->SetActive(true);
        AnimActivator::PlayAnimations(GuiPrefab().Get(), "HomeButton", true);
    }
    // Removed even when there is no home button, so that later fades do not play the animation
    // again.
    BlackFader::OnEndFade().UnsubscribeAll(this);
}

void MicrophoneScreenState::UpdatePing(int ping) {
    if (m_PingText) {
        m_PingText->SetText(std::to_string(ping) + "ms");
    }
}

// Stores the quality and nothing more; Update eases the badge towards it in UpdateNetworkBadge.
void MicrophoneScreenState::OnNetworkQualityChanged(ENetworkQuality quality) {
    m_CurrentQuality = quality;
}

void MicrophoneScreenState::UpdateNetworkBadge() {
    float target = 0.0f;
    float speed = 1.0f;
    if (m_CurrentQuality == ENetworkQuality::Latency) {
        target = 1.0f;
        speed = 6.0f;
    } else if (m_CurrentQuality == ENetworkQuality::Jitter) {
        target = 1.0f;
        speed = 3.0f;
    }
    // Each call covers a tenth of the remaining distance: after the quality turns bad the
    // visibility goes 0, 0.1, 0.19, 0.271 and so on towards 1, and it fades the same way once the
    // quality recovers. The steps count calls, not seconds.
    m_NetworkQualityVisibility += (target - m_NetworkQualityVisibility) * 0.1f;
    m_NetworkQualityTime += speed * Engine::Time::Delta();
    if (m_BadNetworkQuality) {
        // The blink has no depth: the badge's alpha is its visibility.
        m_BadNetworkQuality->SetAlpha(m_NetworkQualityVisibility);
    }
    // What the pings tell is of the link, whichever display shows: with the link lost there is nothing to tell.
    m_LinkStatusVisibility += ((m_IsDisconnected ? 0.0f : 1.0f) - m_LinkStatusVisibility) * 0.1f;
    // Eased like the badge, so after a lost link the status goes 1, 0.9, 0.81 and on towards 0,
    // and climbs back after a reconnection.
    if (m_LinkStatus) {
        m_LinkStatus->SetAlpha(m_LinkStatusVisibility);
    }
}

}  // namespace QBGame
