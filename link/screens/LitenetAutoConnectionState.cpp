/*
 * Tries to bring back the link to a stored console without a code, then leads on to the next
 * screen. Enter subscribes to the link's events and calls Init, which checks the microphone, the
 * network and the stored pairings in that order. The network check, the pairing check and the
 * events record their result in m_ConnectionState; FrontUpdate reads it and calls OnConnection or
 * OnDisconnection, or ShowError on a timeout. Those three set m_IsEnded, which keeps FrontUpdate
 * from acting again until Init starts another attempt.
 */
#include "link/screens/LitenetAutoConnectionState.h"

#include "app/backstack/RegisteredState.h"
#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/menus/BottomMenuUI.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/sheets/TimeRSD.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/audio/devices/AudioSystem.h"
#include "engine/core/device/Device.h"
#include "engine/core/time/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/routines/CoroutineManager.h"
#include "link/client/LiteNetGameClient.h"
#include "link/client/NetworkController.h"
#include "link/pairing/AppConnector.h"
#include "link/pairing/PairingManager.h"
#include "link/screens/MicrophoneScreenState.h"

namespace QBGame {
namespace {

using Quorvel::Companion::App::CompanionConnectResponse;
using Quorvel::Network::Client::NetworkController;

const StateRegistration c_LitenetAutoConnectionState(EAppState::LitenetAutoConnection, [] {
    return ZADidaz::MakeQBObject<LitenetAutoConnectionState>();
});

// An empty reference is skipped, so Init can switch the loaders without checking each one first.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

bool NameHas(const std::string& name, std::string_view text) {
    return name.find(text) != std::string::npos;
}

}  // namespace

LitenetAutoConnectionState::LitenetAutoConnectionState() : MenuState(EAppState::LitenetAutoConnection) {
    m_SortingLayer = ECanvasSortingLayer::WinPopup;
}

void LitenetAutoConnectionState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    FindSceneObject(m_ConnectionLoader, "ConnectionLoader");
    FindSceneObject(m_ReconnectionLoader, "ReconnectionLoader");
    FindComponent(m_ConnectionText, "ConnectionText");
}

void LitenetAutoConnectionState::Enter() {
    ShowPrefab();
    MenuState::Enter();
    const Engine::Edition edition = GetEdition();
    m_LiteNetClient = PairingManager::GetLiteNetClient(edition);
    m_AppConnector = PairingManager::GetAppConnector(edition);
    // The handlers are in place before Init runs, because Init may ask for a connection whose
    // answer arrives through these events.
    if (m_LiteNetClient) {
        m_LiteNetClient->OnConnectedPeer.Subscribe(this, [this](const auto&, const auto&) { OnConnectedPeer(); });
        m_LiteNetClient->OnDisconnectedPeer.Subscribe(this, [this](const auto&, auto&) { OnDisconnectedPeer(); });
    }
    Init();
    if (const Engine::Ref<BottomMenuUI> bar = BottomMenuUI::Instance(edition); bar && !bar->IsClosed()) {
        BottomMenuUI::AnimateMenu(true);
    }
    if (const auto registration = GetStateRegistration()) {
        registration->ShouldRegister = false;
        registration->OverPreviousState = true;
    }
}

void LitenetAutoConnectionState::Exit() {
    // The handlers hold a plain this, so they have to be gone before the screen is; otherwise a
    // late link event would call into a destroyed object.
    if (m_LiteNetClient) {
        m_LiteNetClient->OnConnectedPeer.UnsubscribeAll(this);
        m_LiteNetClient->OnDisconnectedPeer.UnsubscribeAll(this);
    }
    MenuState::Exit();
    UnloadPrefab();
}

// Also runs for the Retry button and for a confirmed error, so it resets the whole attempt. The
// resets come before the checks, which may write m_MicActivation, m_ConnectionState and m_IsEnded
// before Init returns.
void LitenetAutoConnectionState::Init() {
    m_ConnectionState = EConnectionState::Waiting;
    m_MicActivation = EMicrophoneActivation::Waiting;
    m_IsEnded = false;
    m_StateTime = 0.0f;
    const std::shared_ptr<TimeRSD> times = TimeRSD::Instance();
    // Without the time sheet both limits are zero: there is no minimum wait, and the attempt times
    // out as soon as any time has been counted.
    m_Timeout = times ? times->PairingTimeout : 0.0f;
    m_MinimumWaitingTime = times ? times->ConnectionWaitingTime : 0.0f;

    // Has to come before the loaders are switched, as m_IsReconnection picks which of them is
    // shown.
    InitReconnection();
    SetShown(m_ConnectionLoader, !m_IsReconnection);
    if (m_ConnectionText) {
        m_ConnectionText->GetGameObject()->SetActive(!m_IsReconnection);
    }
    SetShown(m_ReconnectionLoader, m_IsReconnection);

    // The callback runs inside this call or not at all, so capturing this is enough. The result of
    // CheckPersistentDatas is dropped here: what FrontUpdate goes by is m_ConnectionState.
    CheckMicrophoneAuthorizationAndroid([this] {
        if (CheckConnection()) {
            CheckPersistentDatas();
        }
    });
}

// An attempt is a reconnection when the microphone screen is anywhere on the machine's stack, not
// just directly below. Without a machine it counts as a first connection.
void LitenetAutoConnectionState::InitReconnection() {
    m_IsReconnection = false;
    if (!Fsm()) {
        return;
    }
    const ZADidaz::ReferenceKey microphone = Key(EGameState::MicrophoneScreen);
    for (int index = 0; index < Fsm()->StateStackCount(); ++index) {
        const FSMState* state = Fsm()->GetStackState(index);
        if (state && state->Reference() == microphone) {
            m_IsReconnection = true;
            return;
        }
    }
}

void LitenetAutoConnectionState::CheckMicrophoneAuthorizationAndroid(std::function<void()> onMicrophoneAuthorized) {
    // The request is made only when the permission is not there yet, and its return value decides
    // at once: false ends the attempt with the unauthorized error.
    if (Engine::Device::HasMicrophonePermission() || Engine::Device::RequestMicrophonePermission()) {
        m_MicActivation = EMicrophoneActivation::Active;
        onMicrophoneAuthorized();
        return;
    }
    m_MicActivation = EMicrophoneActivation::Unauthorized;
    ShowError(EMicrophoneActivation::Unauthorized);
}

Engine::Routine LitenetAutoConnectionState::CheckMicrophoneAuthorizationIOS(
    std::function<void()> onMicrophoneAuthorized) {
    // Permission alone is not enough: there must also be at least one recording device.
    const auto hasMicrophone = [] {
        return Engine::Device::HasMicrophonePermission() &&
               Engine::Audio::AudioSystem::Instance().RecordDriverCount() > 0;
    };
    // The screen may be destroyed while the routine waits for the next frame, so it is held weakly
    // and locked again afterwards. If it has gone, neither the error nor the callback runs.
    const std::weak_ptr<ZADidaz::QBObject> screen = weak_from_this();
    if (!hasMicrophone()) {
        Engine::Device::RequestMicrophonePermission();
        co_await Engine::NextFrame();
    }
    const auto state = std::dynamic_pointer_cast<LitenetAutoConnectionState>(screen.lock());
    if (!state) {
        co_return;
    }
    if (!hasMicrophone()) {
        state->m_MicActivation = EMicrophoneActivation::Missing;
        state->ShowError(EMicrophoneActivation::Missing);
        co_return;
    }
    state->m_MicActivation = EMicrophoneActivation::Active;
    onMicrophoneAuthorized();
}

bool LitenetAutoConnectionState::CheckConnection() {
    // Only the local network counts. On mobile data or with no network the state becomes
    // Disconnected, no pairing is looked up, and FrontUpdate takes the attempt to OnDisconnection.
    if (Engine::Device::Profile().Reachability == Engine::NetworkReachability::ReachableViaLocalAreaNetwork) {
        return true;
    }
    m_ConnectionState = EConnectionState::Disconnected;
    return false;
}

bool LitenetAutoConnectionState::CheckPersistentDatas() {
    if (!m_AppConnector) {
        return false;
    }
    const Engine::Edition edition = GetEdition();
    if (m_AppConnector->PersistedPairingInfosExist()) {
        const auto pairings = m_AppConnector->GetPersistedPairingInfos<CompanionConnectResponse>();
        const Engine::Ref<LiteNetGameClient> client = LiteNetGameClient::Instance(edition);
        if (!pairings.empty()) {
            // Only a link that is up counts: one still being opened ends through its own events.
            if (m_LiteNetClient && m_LiteNetClient->IsConnected()) {
                m_ConnectionState = EConnectionState::Connected;
                return true;
            }
            if (NetworkController::ConnectionState(edition) == QBGame::ConnectionState::Connected) {
                return true;
            }
            // The first stored pairing is the one tried. The state stays Waiting here;
            // OnConnectedPeer or OnDisconnectedPeer sets it when the link answers, and the timeout
            // covers the case that neither does.
            if (client) {
                client->ConnectToConsole(pairings.front());
                return true;
            }
        }
    }
    // Reached with no stored pairing or no console client: there is nothing to wait for, so the
    // attempt is marked as failed straight away.
    m_ConnectionState = EConnectionState::Disconnected;
    return false;
}

void LitenetAutoConnectionState::FrontUpdate() {
    MenuState::FrontUpdate();
    m_StateTime += Engine::Time::UnscaledDelta();
    if (m_IsEnded) {
        return;
    }
    // Checked before the link's state, so an answer that arrives in the same frame as the timeout
    // loses to it.
    if (m_StateTime > m_Timeout) {
        ShowError(EConnectionState::Timeout);
        return;
    }
    if (m_MicActivation != EMicrophoneActivation::Active) {
        return;
    }
    // Keeps a first connection from flashing past: with a minimum of 2 seconds, a link that is up
    // after 0.5 is acted on once StateTime() passes 2. Failures wait as well, while a reconnection
    // acts at once. This is the machine's clock, which Init does not reset, so a retry need not
    // wait again.
    if (!m_IsReconnection && StateTime() <= m_MinimumWaitingTime) {
        return;
    }
    if (m_ConnectionState == EConnectionState::Disconnected) {
        OnDisconnection();
    } else if (m_ConnectionState == EConnectionState::Connected) {
        OnConnection();
    }
}

void LitenetAutoConnectionState::OnConnection() {
    // Set first, because the screen stays for a while as it goes back or fades, and FrontUpdate
    // would otherwise start the same step again on the next frame.
    m_IsEnded = true;
    if (m_IsReconnection) {
        Back({});
        return;
    }
    const int level = LevelDesignRSD::GetLevelIndexByName("Microphone");
    WriteValue(Key(EStateExchange::LevelToLoad), level);
    // The 2024 template resumes its progression at the level that was loaded last.
    if (GetEdition() == Engine::Edition::ZR2024) {
        ZR2024::ProgressionSave::SetCurrentLevel(level);
    }
    FadeAndReload([] { BottomMenuUI::SetMenuActive(false); }, 0.5f);
}

void LitenetAutoConnectionState::OnDisconnection() {
    m_IsEnded = true;
    if (!m_IsReconnection) {
        const std::weak_ptr<ZADidaz::QBObject> screen = weak_from_this();
        // The tutorial is opened from the callback, after the step back. The screen may be gone by
        // then, hence the weak pointer.
        Back([screen] {
            if (const auto state = std::dynamic_pointer_cast<LitenetAutoConnectionState>(screen.lock())) {
                if (state->Fsm()) {
                    state->Fsm()->SetState(state->Key(EAppState::PairingTutorial));
                }
            }
        });
        return;
    }
    // Told before the step back, so that the microphone screen already has its failure text and
    // retry button when it is uncovered.
    if (FSMState* microphone = StateOnMachine(Key(EGameState::MicrophoneScreen))) {
        microphone->ReceiveData(ZADidaz::ReferenceKey("ReconnectionFailed"), {});
    }
    Back({});
}

void LitenetAutoConnectionState::ShowError(Error error) {
    m_IsEnded = true;
    std::string text;
    // Variants compare the held type before the value. EMicrophoneActivation::Unauthorized and
    // EConnectionState::Timeout are both number 3 in their enums, yet they do not match each other
    // here.
    if (error == Error(EMicrophoneActivation::Missing)) {
        text = LocalizationWrapper::GetLocalizedText("MissingMicText");
    } else if (error == Error(EMicrophoneActivation::Unauthorized)) {
        text = LocalizationWrapper::GetLocalizedText("UnauthorizedMicText");
    } else if (error == Error(EConnectionState::Timeout)) {
        text = LocalizationWrapper::GetLocalizedText("PairingTimeoutText");
    }
    const std::weak_ptr<ZADidaz::QBObject> screen = weak_from_this();
    const auto self = [screen] { return std::dynamic_pointer_cast<LitenetAutoConnectionState>(screen.lock()); };
    // Confirming retries through Init, unless the microphone screen below is connected by now:
    // then there is nothing left to try, and this screen goes back a frame later.
    const auto validate = [self] {
        const auto state = self();
        if (!state) {
            return;
        }
        auto* microphone =
            dynamic_cast<MicrophoneScreenState*>(state->StateOnMachine(state->Key(EGameState::MicrophoneScreen)));
        if (microphone && microphone->IsConnected()) {
            ZADidaz::CoroutineManager::DelayOneFrame([self] {
                if (const auto later = self()) {
                    later->Back({});
                }
            });
            return;
        }
        state->Init();
    };
    const auto cancel = [self] {
        ZADidaz::CoroutineManager::DelayOneFrame([self] {
            if (const auto later = self()) {
                later->BackToHome();
            }
        });
    };
    Main::ErrorPopUp(text, std::nullopt, std::nullopt, validate, cancel);
}

bool LitenetAutoConnectionState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    // Buttons are told apart by a part of their object's name, with Close winning over Retry. The
    // result is false even when one of them was acted on; true means the base class took the
    // click.
    const std::string& name = button.GetGameObject()->Name();
    if (NameHas(name, "Close")) {
        BackToHome();
    } else if (NameHas(name, "Retry")) {
        Init();
    }
    return false;
}

void LitenetAutoConnectionState::BackToHome() {
    const std::weak_ptr<ZADidaz::QBObject> screen = weak_from_this();
    // Home is told once the step back is done, and is left alone if it is not on the machine or is
    // already over.
    Back([screen] {
        const auto state = std::dynamic_pointer_cast<LitenetAutoConnectionState>(screen.lock());
        if (!state) {
            return;
        }
        if (FSMState* home = state->StateOnMachine(state->Key(EAppState::Home))) {
            home->ReceiveData(ZADidaz::ReferenceKey("InitHomeScreen"), {});
        }
    });
}

// Gives nullptr without a machine, for a state the machine does not have, and for one that is
// over, so callers need a single check before sending data.
ZADidaz::AdvancedFSM::FSMState* LitenetAutoConnectionState::StateOnMachine(const ZADidaz::ReferenceKey& key) const {
    if (!Fsm()) {
        return nullptr;
    }
    FSMState* state = Fsm()->GetState(key);
    return state && !state->IsOver() ? state : nullptr;
}

// Notes the answer without acting on it, so that the minimum wait in FrontUpdate still holds.
// Before the attempt has ended, a later event replaces an earlier one.
void LitenetAutoConnectionState::OnConnectedPeer() {
    m_ConnectionState = EConnectionState::Connected;
}

void LitenetAutoConnectionState::OnDisconnectedPeer() {
    m_ConnectionState = EConnectionState::Disconnected;
}

}  // namespace QBGame
