/*
 * Runs the code entry screen on two display modes, the one shown and the one asked for. AskFor
 * only records a wish; UpdateLayout carries it out at once, while FrontUpdate does so after the
 * minimum wait, so a web reply or link event that comes during the wait is held back until then.
 * The fourth digit leads to ValidatePin, whose answer returns through CodeSentResponse and then
 * the link's events. OnPrefabLoaded must have found the layout parts and link objects before Init
 * can use them, and Exit undoes the subscriptions that Init made.
 */
#include "link/screens/CodeScreenState.h"

#include <charconv>

#include "app/backstack/RegisteredState.h"
#include "app/menus/BottomMenuUI.h"
#include "app/sheets/TimeRSD.h"
#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/time/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/routines/CoroutineManager.h"
#include "link/client/LiteNetGameClient.h"
#include "link/client/NetworkController.h"
#include "link/pairing/AppConnector.h"
#include "link/pairing/PairingManager.h"
#include "link/screens/PinDigit.h"

namespace QBGame {
namespace {

using Quorvel::Companion::CompanionErrors;
using Quorvel::Network::Client::NetworkController;

constexpr float c_WifiCheckInterval = 0.5f;  // seconds

/// A term without a translation is shown as it is, so that a text formatted elsewhere passes through.
std::string Localized(const std::string& term) {
    return LocalizationWrapper::GetLocalizedText(term);
}

/// A one-character name that reads as a whole number.
std::optional<int> DigitOf(std::string_view name) {
    int digit = 0;
    // The size is tested first, so an empty name is never read. The name 7 gives 7, while 12, a
    // lone minus sign and Delete give nothing.
    if (name.size() != 1 || std::from_chars(name.data(), name.data() + 1, digit).ec != std::errc()) {
        return {};
    }
    return digit;
}

void ShowIfThere(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

CodeScreenState::CodeScreenState(EAppState reference) : MenuState(reference) {
    m_SortingLayer = ECanvasSortingLayer::WinPopup;
}

void CodeScreenState::Enter() {
    MenuState::Enter();
    Init();
}

void CodeScreenState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    FindComponent(m_InfoText, "InfoText");
    FindSceneObject(m_Keyboard, "Keyboard");
    FindSceneObject(m_BackButton, "BackButton");

    m_PinDigits.clear();
    // Gives a reference to the array slot, so a search fills the slot itself. Parts are looked up
    // under their own layout, because two layouts hold an object named Text.
    const auto display = [this](EDisplayMode mode) -> Engine::Ref<Engine::GameObject>& {
        return m_Displays[static_cast<std::size_t>(mode)];
    };
    if (FindSceneObject(display(EDisplayMode::Code), "CodeLayout")) {
        for (const auto& digit :
             ZADidaz::Finder::FindComponents<PinDigit>(display(EDisplayMode::Code)->GetTransform(), "", false, true)) {
            m_PinDigits.push_back(digit);
        }
        FindSceneObject(m_NoWifiIcon, "NoWifiIcon", {}, display(EDisplayMode::Code).Get());
    }
    if (FindSceneObject(display(EDisplayMode::Waiting), "WaitingLayout")) {
        FindComponent(m_WaitingScreenTitle, "Title", {}, display(EDisplayMode::Waiting).Get());
        FindComponent(m_WaitingScreenText, "Text", {}, display(EDisplayMode::Waiting).Get());
    }
    if (FindSceneObject(display(EDisplayMode::Error), "ErrorLayout")) {
        FindComponent(m_ErrorText, "Text", {}, display(EDisplayMode::Error).Get());
        FindSceneObject(m_ErrorIcon, "ErrorIcon", {}, display(EDisplayMode::Error).Get());
    }
    FindSceneObject(display(EDisplayMode::Success), "SuccessLayout");
    FindSceneObject(display(EDisplayMode::ShouldOverrideDevice), "ShouldOverrideLayout");
    FindSceneObject(display(EDisplayMode::ShouldUpdateAccount), "ShouldUpdateAccountLayout");
    FindComponent(m_ErrorAnimator, "WindowBackground");
    // UpdateLayout hides only the display it leaves, so all of them must start out hidden.
    for (const auto& object : m_Displays) {
        ShowIfThere(object, false);
    }

    const Engine::Edition edition = GetEdition();
    m_LiteNetClient = PairingManager::GetLiteNetClient(edition);
    m_LiteNetGameClient = PairingManager::GetLiteNetGameClient(edition);
    m_AppConnector = PairingManager::GetAppConnector(edition);
    if (!m_LiteNetClient) {
        Engine::Log::Error("Did not find LiteNetClient");
    }
    if (!m_LiteNetGameClient) {
        Engine::Log::Error("Did not find LiteNetGameClient");
    }
    if (!m_AppConnector) {
        Engine::Log::Error("Did not find AppConnector");
    }
}

// Clears what an earlier visit left behind. It needs the link client from OnPrefabLoaded: without
// one, SubscribeToLink does nothing and no link event reaches the screen.
void CodeScreenState::Init() {
    SubscribeToLink();
    if (const auto registration = GetStateRegistration()) {
        registration->ShouldRegister = false;
        registration->OverPreviousState = true;
    }
    ResetPin();
    // An old reply left here would be stored again by OnConnectedPeer when the next link comes up.
    m_Response = {};
    m_Waiting = false;
    m_WaitingTime = 0.0f;
    const std::shared_ptr<TimeRSD> times = TimeRSD::Instance();
    m_MinimumWaitingTime = times ? times->ConnectionWaitingTime : 0.0f;
    if (m_InfoText) {
        m_InfoText->SetText(GetInfoText());
    }
    // UpdateLayout returns early when the asked mode is the shown one. Naming the wait as shown
    // makes the two differ, so the keypad, hidden since the prefab was loaded, gets switched on.
    m_DisplayMode = EDisplayMode::Waiting;
    AskFor(EDisplayMode::Code);
    UpdateLayout();

    m_CodeErrors = std::make_unique<PinCodeErrorDictionary>();
    m_CodeErrors->Set(CompanionErrors::Maintenance, "CodeScreenError2");
    for (const CompanionErrors error : {CompanionErrors::DeserialisationError, CompanionErrors::BadParameter,
                                        CompanionErrors::UnknownError, CompanionErrors::NoError}) {
        m_CodeErrors->Set(error, "CodeScreenError4");
    }
    // A refused code arrives with NoError and success false, so its term is kept apart from the
    // dictionary, which is looked up by error code.
    m_InvalidPinLocTerm = "CodeScreenError1";

    m_CheckWifi = true;
    ZADidaz::CoroutineManager::StartCoroutine(CheckConnection(weak_from_this()));
}

Engine::Routine CodeScreenState::CheckConnection(std::weak_ptr<ZADidaz::QBObject> screen) {
    while (true) {
        const auto state = std::dynamic_pointer_cast<CodeScreenState>(screen.lock());
        // A pass that finds the flag cleared ends the routine, which is why Init sets it before
        // starting one.
        if (!state || !state->m_CheckWifi) {
            co_return;
        }
        const bool onLocalNetwork =
            Engine::Device::Profile().Reachability == Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        state->SetNoWifiScreen(!onLocalNetwork);
        co_await Engine::RealSeconds(c_WifiCheckInterval);
    }
}

std::string CodeScreenState::GetInfoText() const {
    return Localized("CodeScreenInfo");
}

void CodeScreenState::SetNoWifiScreen(bool noWifi) {
    if (!m_Keyboard || !m_InfoText || !m_ErrorAnimator || !m_NoWifiIcon) {
        return;
    }
    // The keyboard's own state tells what was last shown, so a check that finds nothing new runs
    // neither branch: off the network with the keypad already hidden, for example.
    const bool keyboardShown = m_Keyboard->ActiveSelf();
    if (noWifi && keyboardShown) {
        m_InfoText->SetText(Localized("CodeScreenNoWifi"));
        SetKeyboardActive(false);
        PlayErrorLook(false);
        m_NoWifiIcon->SetActive(true);
    } else if (!noWifi && !keyboardShown) {
        m_InfoText->SetText(GetInfoText());
        SetKeyboardActive(true);
        PlayErrorLook(true);
        m_NoWifiIcon->SetActive(false);
    }
}

void CodeScreenState::SetKeyboardActive(bool active) {
    if (!m_Keyboard || m_PinDigits.empty()) {
        return;
    }
    m_Keyboard->SetActive(active);
    for (const auto& digit : m_PinDigits) {
        digit->GetGameObject()->SetActive(active);
    }
}

bool CodeScreenState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (const std::optional<int> digit = DigitOf(name)) {
        AddPinDigit(*digit);
        return true;
    }
    if (name.find("Delete") != std::string::npos) {
        RemoveLastDigit();
        return true;
    }
    if (name.find("PairingTutorial") != std::string::npos) {
        Fsm()->SetState(Key(EAppState::PairingTutorial));
    }
    if (name.find("Close") != std::string::npos) {
        Back({});
    }
    if (name.find("Retry") != std::string::npos) {
        // FrontUpdate changes displays only after a wait, so leaving the error needs the direct
        // UpdateLayout call below.
        AskFor(EDisplayMode::Code);
        PlayErrorLook(true);
        UpdateLayout();
    }
    return false;
}

// Takes a digit from 0 to 9, as a longer number would add several characters to m_Pin. With 12
// typed, a 3 goes into cell 2 and the cursor moves to cell 3; a 4 then fills cell 3 and makes
// four, which starts ValidatePin. Further digits are ignored until ResetPin empties the pin.
void CodeScreenState::AddPinDigit(int digit) {
    if (!m_InfoText || m_PinDigits.empty() || std::ssize(m_Pin) >= c_PinLenght) {
        return;
    }
    m_Pin += std::to_string(digit);
    const std::size_t position = m_Pin.size() - 1;
    if (position < m_PinDigits.size()) {
        m_PinDigits[position]->SetNumber(digit);
    }
    if (std::ssize(m_Pin) == c_PinLenght) {
        ValidatePin();
    } else if (m_Pin.size() < m_PinDigits.size()) {
        m_PinDigits[m_Pin.size()]->SetActive();
    }
}

void CodeScreenState::RemoveLastDigit() {
    // With all four digits typed there is no cursor cell to empty, so Delete waits for the code's answer.
    if (!m_InfoText || m_PinDigits.empty() || m_Pin.empty() || std::ssize(m_Pin) >= c_PinLenght) {
        return;
    }
    // With 12 typed the cursor is on cell 2: that cell is emptied, the pin becomes 1, and cell 1
    // turns into the cursor. The order matters, because both steps take their cell from the pin's
    // length.
    if (m_Pin.size() < m_PinDigits.size()) {
        m_PinDigits[m_Pin.size()]->SetEmpty();
    }
    m_Pin.pop_back();
    if (m_Pin.size() < m_PinDigits.size()) {
        m_PinDigits[m_Pin.size()]->SetActive();
    }
}

void CodeScreenState::ResetPin() {
    for (const auto& digit : m_PinDigits) {
        digit->SetEmpty();
    }
    if (!m_PinDigits.empty()) {
        m_PinDigits.front()->SetActive();
    }
    m_Pin.clear();
    m_CheckWifi = true;
}

bool CodeScreenState::HasConnectedPeer() const {
    return m_LiteNetClient && m_LiteNetClient->IsConnected();
}

// The wait goes up before anything is sent, so even an immediate answer asks for its display after
// the wait did and is not overwritten by it.
void CodeScreenState::ValidatePin() {
    if (!m_AppConnector) {
        return;
    }
    m_CheckWifi = false;
    AskFor(EDisplayMode::Waiting);
    UpdateLayout();

    if (NetworkController::ConnectionState(GetEdition()) == ConnectionState::Connected) {
        OnCodeWithLinkUp();
        return;
    }
    // The request can outlive the screen, so the callback holds the screen weakly, and a reply
    // that comes after it is gone is dropped.
    const std::weak_ptr<ZADidaz::QBObject> screen = weak_from_this();
    m_AppConnector->SendCode(m_Pin, [screen](CompanionErrors error, const auto& reply) {
        if (const auto state = std::dynamic_pointer_cast<CodeScreenState>(screen.lock())) {
            state->CodeSentResponse(error, reply);
        }
    });
}

// ZR2024 calls OnSuccess at once and sends no device ID. Otherwise success is only asked for, and
// FrontUpdate calls OnSuccess when the minimum wait is over.
void CodeScreenState::OnCodeWithLinkUp() {
    const Engine::Edition edition = GetEdition();
    if (edition == Engine::Edition::ZR2024) {
        OnSuccess();
        return;
    }
    NetworkController::SendDeviceID(edition, NetworkMessageType::DEVICE_ID);
    // A link that is up cannot raise its connected event again; one still being opened ends through its own.
    if (HasConnectedPeer()) {
        AskFor(EDisplayMode::Success);
    }
}

// Ends in an error term or a connection attempt. Maintenance shows CodeScreenError2, success true
// without a Result counts as undecodable and shows CodeScreenError4, and success false shows
// CodeScreenError1. A missing Result is tested only on accepted replies, because refused ones are
// not decoded.
void CodeScreenState::CodeSentResponse(CompanionErrors error,
                                       const std::optional<Quorvel::Companion::App::CompanionConnectResponse>& reply) {
    if (error != CompanionErrors::NoError) {
        ShowError(m_CodeErrors->TermFor(error));
        return;
    }
    if (!reply || (reply->success && !reply->Result)) {
        ShowError(m_CodeErrors->TermFor(CompanionErrors::DeserialisationError));
        return;
    }
    if (!reply->success) {
        ShowError(m_InvalidPinLocTerm);
        return;
    }
    // Kept before connecting, because OnConnectedPeer reads it to store the pairing.
    m_Response = *reply;
    NetworkController::ConnectToConsole(GetEdition(), m_Response);
}

// Empties the keypad now, so that it is ready when Retry returns to it. During a wait the error is
// only asked for, and FrontUpdate brings it up.
void CodeScreenState::ShowError(const std::string& term) {
    ResetPin();
    AskFor(EDisplayMode::Error);
    if (m_ErrorText) {
        m_ErrorText->SetText(Localized(term));
    }
}

void CodeScreenState::OnDisconnectedPeer(const std::shared_ptr<Engine::UdpPeer>& /*peer*/,
                                         Engine::DisconnectInfo& /*info*/) {
    // Init subscribes to the link before it creates the dictionary, so an event may find none yet;
    // the fallback is the same term.
    ShowError(m_CodeErrors ? m_CodeErrors->TermFor(CompanionErrors::UnknownError) : "CodeScreenError4");
}

void CodeScreenState::OnConnectedPeer(const std::shared_ptr<Engine::UdpPeer>& /*peer*/,
                                      const std::optional<std::string>& /*code*/) {
    if (!m_AppConnector) {
        return;
    }
    m_CheckWifi = false;
    // A link that an earlier attempt left trying can come up under the keypad: no reply of this screen opened it,
    // and storing the empty one would lose the pairing that it came from.
    if (m_Response.Result) {
        m_AppConnector->LocalPersist(m_Response);
    }
}

void CodeScreenState::AskQuestion(EDisplayMode question) {
    AskFor(question);
    // Only the wait holds a display back; behind any other, the next tap would have replaced the question unseen.
    if (m_DisplayMode != EDisplayMode::Waiting) {
        UpdateLayout();
    }
}

// Swaps the shown display for the asked one. If either object is missing, nothing changes,
// m_DisplayMode included. Entering the wait restarts its clock and hides the back button until
// another display follows.
void CodeScreenState::UpdateLayout() {
    const auto& next = m_Displays[static_cast<std::size_t>(m_NextDisplayMode)];
    const auto& shown = m_Displays[static_cast<std::size_t>(m_DisplayMode)];
    if (!next || !shown || m_NextDisplayMode == m_DisplayMode) {
        return;
    }
    shown->SetActive(false);
    next->SetActive(true);
    m_DisplayMode = m_NextDisplayMode;
    switch (m_DisplayMode) {
        case EDisplayMode::Waiting:
            SetWaitingTexts();
            m_Waiting = true;
            m_WaitingTime = 0.0f;
            break;
        case EDisplayMode::Error:
        case EDisplayMode::ShouldOverrideDevice:
        case EDisplayMode::ShouldUpdateAccount:
            PlayErrorLook(false);
            break;
        default:
            break;
    }
    ShowIfThere(m_BackButton, m_DisplayMode != EDisplayMode::Waiting);
}

// Counts the wait in unscaled time, so a slowed game clock does not stretch it. With a minimum of
// 2 seconds, a reply after 0.5 is shown on the first frame past 2, and one after 5 on the next
// frame. Clearing the clock and m_Waiting keeps OnSuccess from running again on every later frame.
void CodeScreenState::FrontUpdate() {
    MenuState::FrontUpdate();
    if (m_Waiting) {
        m_WaitingTime += Engine::Time::UnscaledDelta();
    }
    if (m_WaitingTime > m_MinimumWaitingTime && m_NextDisplayMode != EDisplayMode::Waiting) {
        m_Waiting = false;
        m_WaitingTime = 0.0f;
        if (m_NextDisplayMode == EDisplayMode::Success) {
            OnSuccess();
        } else {
            UpdateLayout();
        }
    }
}

void CodeScreenState::SetWaitingTexts() {
    if (!m_WaitingScreenTitle || !m_WaitingScreenText) {
        return;
    }
    const bool sync = IsAccountLink();
    m_WaitingScreenTitle->SetText(Localized(sync ? "CodeScreenSyncWaitingTitle" : "CodeScreenWaitingTitle"));
    m_WaitingScreenText->SetText(Localized(sync ? "CodeScreenSyncWaitingText" : "CodeScreenWaitingText"));
}

void CodeScreenState::OnSuccess() {
    if (GetEdition() == Engine::Edition::ZR2025) {
        Engine::Log::Info("nb_OnSuccess");
    }
}

// Plays forward when an error, a question or the loss of Wi-Fi comes up, and mirrored when the
// keypad comes back.
void CodeScreenState::PlayErrorLook(bool mirrored) {
    if (m_ErrorAnimator) {
        m_ErrorAnimator->Play(mirrored);
    }
}

void CodeScreenState::Back(Action done) {
    m_CheckWifi = false;
    const std::weak_ptr<ZADidaz::QBObject> screen = weak_from_this();
    // The caller's action runs first and may end the screen, so the screen is looked up only
    // afterwards. Close passes an empty action, hence the test.
    MenuState::Back([screen, done = std::move(done)] {
        if (done) {
            done();
        }
        const auto state = std::dynamic_pointer_cast<CodeScreenState>(screen.lock());
        if (!state || !state->Fsm()) {
            return;
        }
        FSMState* home = state->Fsm()->GetState(state->Key(EAppState::Home));
        if (home && !home->IsOver()) {
            home->ReceiveData(ZADidaz::ReferenceKey("InitHomeScreen"), {});
        }
    });
}

void CodeScreenState::Exit() {
    UnsubscribeFromLink();
    MenuState::Exit();
    HidePrefab();
}

void CodeScreenState::FrontToBack() {
    // A screen shown over this one (the help tutorial) drops the top entry of the back stack when it goes back,
    // taking it for the entry of the screen it covers. This screen stays out of the stack, so that entry would be the
    // one of the screen before it, lost: while covered so, this screen puts its own entry there to be dropped.
    const auto* cover = Fsm() ? dynamic_cast<const GenericAppState*>(Fsm()->TopState()) : nullptr;
    const auto coverEntry = cover && cover != this ? cover->GetStateRegistration() : nullptr;
    if (coverEntry && coverEntry->OverPreviousState) {
        SetShouldRegister(true);
    }
    MenuState::FrontToBack();
}

void CodeScreenState::BackToFront() {
    MenuState::BackToFront();
    // Back in front, it stays out of the back stack as on its entry: else the microphone screen that it opens would
    // go back to it instead of to the screen before it.
    SetShouldRegister(false);
}

// The handlers hold a bare pointer to this screen, so Exit has to remove them. m_Subscribed keeps
// a second Init from adding them twice, which would handle each event twice.
void CodeScreenState::SubscribeToLink() {
    if (!m_LiteNetClient || m_Subscribed) {
        return;
    }
    m_LiteNetClient->OnConnectedPeer.Subscribe(
        this, [this](const auto& peer, const auto& code) { OnConnectedPeer(peer, code); });
    m_LiteNetClient->OnDisconnectedPeer.Subscribe(
        this, [this](const auto& peer, auto& info) { OnDisconnectedPeer(peer, info); });
    m_Subscribed = true;
}

void CodeScreenState::UnsubscribeFromLink() {
    if (m_LiteNetClient && m_Subscribed) {
        m_LiteNetClient->OnConnectedPeer.UnsubscribeAll(this);
        m_LiteNetClient->OnDisconnectedPeer.UnsubscribeAll(this);
    }
    // Cleared even when there is no client, so that a later Init can subscribe again.
    m_Subscribed = false;
}

}  // namespace QBGame
