/*
 * Runs the account link on top of the code screen, driven by events from the console client and
 * the backend manager. Once a peer is connected it sends the device identity, and the client then
 * reports a link, an error or a question. A question shows its own display until a button sends
 * the answer and puts the screen back to waiting. A reported link only starts loading the save,
 * and the manager's events then decide between success and an error. Subscriptions last from Enter
 * to Exit.
 */
#include "link/screens/PlayfabSynchronizationState.h"

#include "app/game/StateRegistry.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Localize.h"
#include "engine/ui/graphics/Text.h"
#include "framework/scene/Finder.h"
#include "link/client/LiteNetGameClient.h"
#include "link/client/NetworkController.h"
#include "online/signin/PlayfabManager.h"

namespace QBGame {
namespace {

using Quorvel::Network::Client::NetworkController;

const StateRegistration c_PlayfabSynchronizationState(EAppState::PlayfabSynchronization, [] {
    return ZADidaz::MakeQBObject<PlayfabSynchronizationState>();
});

/// The translation of `term` with its one argument in place of "{0}". A translation without the mark is shown as it
/// is; the argument is never read as a format of its own.
std::string SyncLocalizedWith(const std::string& term, const std::string& argument) {
    // Only the first mark is replaced, and its three characters are cut out whole: "Link {0}?"
    // with "Phone" gives "Link Phone?".
    std::string text = LocalizationWrapper::GetLocalizedText(term);
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, argument);
    }
    return text;
}

// The labels come from lookups by name in the prefab, so one that was not found is skipped and the
// rest of the screen still works.
void SyncSetIfThere(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

/// Gives the label below `root` another term, which it keeps through language changes.
void SyncRetitle(Engine::GameObject* root, std::string_view name, const std::string& term) {
    if (const Engine::Ref<Engine::Localize> label = ZADidaz::Finder::FindComponent<Engine::Localize>(root, name)) {
        label->SetTerm(term);
    }
}

bool SyncNameHas(const std::string& name, std::string_view word) {
    return name.find(word) != std::string::npos;
}

}  // namespace

PlayfabSynchronizationState::PlayfabSynchronizationState() : CodeScreenState(EAppState::PlayfabSynchronization) {}

// Calls MenuState::Enter directly, so an Enter of CodeScreenState would not run for this screen.
// Subscribing comes last and reads m_LiteNetGameClient just once: a client set after that gets no
// handlers until SubscribeToEvents runs again.
void PlayfabSynchronizationState::Enter() {
    ShowPrefab("CodeScreen");
    MenuState::Enter();
    Init();
    SubscribeToEvents();
}

// Handlers go first, so no console or save event reaches this screen while the base class is
// closing it.
void PlayfabSynchronizationState::Exit() {
    UnsubscribeFromEvents();
    CodeScreenState::Exit();
}

void PlayfabSynchronizationState::SubscribeToEvents() {
    // Clearing old subscriptions first makes a repeated call harmless; otherwise each event would
    // run its handler twice.
    UnsubscribeFromEvents();
    if (m_LiteNetGameClient) {
        // The subscribed client is kept apart from m_LiteNetGameClient, so that unsubscribing
        // reaches the same object even if that field has changed since.
        m_SubscribedClient = m_LiteNetGameClient;
        m_SubscribedClient->OnDeviceLinked.Subscribe(this, &PlayfabSynchronizationState::OnDeviceLinked);
        m_SubscribedClient->OnLinkError.Subscribe(this, &PlayfabSynchronizationState::OnLinkError);
        m_SubscribedClient->OnShouldOverrideDevice.Subscribe(this,
                                                             &PlayfabSynchronizationState::OnShouldOverrideDevice);
        m_SubscribedClient->OnShouldUpdateLinkedAccount.Subscribe(
            this, &PlayfabSynchronizationState::OnShouldUpdateLinkedAccount);
    }
    if (const Engine::Ref<PlayfabManager> manager = PlayfabManager::Instance(GetEdition())) {
        manager->OnSaveLoaded.Subscribe(this, &PlayfabSynchronizationState::OnSaveLoaded);
        manager->OnSaveRecoveryFailed.Subscribe(this, &PlayfabSynchronizationState::OnSaveRecoveryFailed);
    }
}

// Can be called with nothing subscribed: a missing manager or client is skipped, and the cleared
// field makes a second call pass over the client.
void PlayfabSynchronizationState::UnsubscribeFromEvents() {
    if (const Engine::Ref<PlayfabManager> manager = PlayfabManager::InstanceIfAny(GetEdition())) {
        manager->OnSaveLoaded.UnsubscribeAll(this);
        manager->OnSaveRecoveryFailed.UnsubscribeAll(this);
    }
    if (m_SubscribedClient) {
        m_SubscribedClient->OnDeviceLinked.UnsubscribeAll(this);
        m_SubscribedClient->OnLinkError.UnsubscribeAll(this);
        m_SubscribedClient->OnShouldOverrideDevice.UnsubscribeAll(this);
        m_SubscribedClient->OnShouldUpdateLinkedAccount.UnsubscribeAll(this);
    }
    m_SubscribedClient = nullptr;
}

void PlayfabSynchronizationState::OnPrefabLoaded(const std::string& name) {
    CodeScreenState::OnPrefabLoaded(name);
    Engine::Ref<Engine::GameObject> updateDisplay;
    // Both question layouts hold a child named "Text", so each search starts at its own layout; a
    // search from the screen's root could pick up the wrong one.
    if (FindSceneObject(updateDisplay, "ShouldUpdateAccountLayout")) {
        FindComponent(m_ShouldUpdateAccountText, "Text", {}, updateDisplay.Get());
        FindComponent(m_ShouldUpdateAccountButtonLabel, "LabelUpdateAccountButton", {}, updateDisplay.Get());
    }
    Engine::Ref<Engine::GameObject> overrideDisplay;
    if (FindSceneObject(overrideDisplay, "ShouldOverrideLayout")) {
        FindComponent(m_ShouldOverrideText, "Text", {}, overrideDisplay.Get());
        FindComponent(m_ShouldOverrideButtonLabel, "LabelOverrideButton", {}, overrideDisplay.Get());
    }
    // The shared layout speaks of pairing and singing; here the account is what gets linked.
    Engine::Ref<Engine::GameObject> header;
    if (FindSceneObject(header, "Header")) {
        SyncRetitle(header.Get(), "Title", "CodeScreenSyncTitle");
    }
    Engine::Ref<Engine::GameObject> successDisplay;
    if (FindSceneObject(successDisplay, "SuccessLayout")) {
        SyncRetitle(successDisplay.Get(), "Title", "CodeScreenSyncSuccess");
        SyncRetitle(successDisplay.Get(), "Text", "CodeScreenSyncSuccessText");
    }
}

void PlayfabSynchronizationState::OnCodeWithLinkUp() {
    // Both lines send the identity here; the console's answer ends the wait.
    NetworkController::SendDeviceID(GetEdition(), NetworkMessageType::DEVICE_ID);
}

// The base class handles the peer first, and the identity follows as the first step of the account
// link.
void PlayfabSynchronizationState::OnConnectedPeer(const std::shared_ptr<Engine::UdpPeer>& peer,
                                                  const std::optional<std::string>& code) {
    CodeScreenState::OnConnectedPeer(peer, code);
    NetworkController::SendDeviceID(GetEdition(), NetworkMessageType::DEVICE_ID);
}

// A linked device is not yet success: this only requests the save, and OnSaveLoaded or
// OnSaveRecoveryFailed ends the wait.
void PlayfabSynchronizationState::OnDeviceLinked() {
    PlayfabManager::GetPlayfabSave(GetEdition());
}

// The numeric code is ignored; the player sees the console's message set into the translated
// error.
void PlayfabSynchronizationState::OnLinkError(int /*errorCode*/, const std::string& message) {
    ShowError(SyncLocalizedWith("CodeScreenPairingError", message));
}

// Both texts get the device name before the question is asked, so the display does not come up
// with the name of an earlier one.
void PlayfabSynchronizationState::OnShouldOverrideDevice(const std::string& deviceName) {
    SyncSetIfThere(m_ShouldOverrideText, SyncLocalizedWith("CodeScreenShouldOverrideText", deviceName));
    SyncSetIfThere(m_ShouldOverrideButtonLabel, SyncLocalizedWith("CodeScreenShouldOverrideBtn", deviceName));
    AskQuestion(EDisplayMode::ShouldOverrideDevice);
}

void PlayfabSynchronizationState::OnShouldUpdateLinkedAccount(const std::string& accountName) {
    SyncSetIfThere(m_ShouldUpdateAccountText, SyncLocalizedWith("CodeScreenUpdateAccountText", accountName));
    SyncSetIfThere(m_ShouldUpdateAccountButtonLabel, SyncLocalizedWith("CodeScreenUpdateAccountBtn", accountName));
    AskQuestion(EDisplayMode::ShouldUpdateAccount);
}

// The base class has first claim on a button. The rest are told apart by a case-sensitive part of
// their object name: "OverrideButton" sends OVERRIDE_DEVICE. "Override" is tested first, so a name
// holding both words counts as an override.
bool PlayfabSynchronizationState::OnUIButton(Engine::Button& button) {
    if (CodeScreenState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (SyncNameHas(name, "Override")) {
        SendAnswer(NetworkMessageType::OVERRIDE_DEVICE);
        return true;
    }
    if (SyncNameHas(name, "UpdateAccount")) {
        SendAnswer(NetworkMessageType::UPDATE_LINKED_ACCOUNT);
        return true;
    }
    return false;
}

// Answers with the same identity message as the first contact, but under another type, which tells
// the console what was chosen. The peer check has to stay after the switch to waiting, so that the
// error is the last state set and is not replaced by the wait.
void PlayfabSynchronizationState::SendAnswer(NetworkMessageType messageType) {
    NetworkController::SendDeviceID(GetEdition(), messageType);
    AskFor(EDisplayMode::Waiting);
    UpdateLayout();
    PlayErrorLook(true);
    // With the console gone the answer went nowhere, and nothing would ever end the wait.
    if (!HasConnectedPeer()) {
        ShowError("CodeScreenError4");
    }
}

void PlayfabSynchronizationState::OnSaveLoaded() {
    AskFor(EDisplayMode::Success);
}

// The 2024 edition puts a fixed phrase in the message and the other the manager's own reason: for
// "timeout", 2024 shows "Save recovery failed" inside the translated text, 2025 shows "timeout".
void PlayfabSynchronizationState::OnSaveRecoveryFailed(const std::string& reason) {
    const bool is2024 = GetEdition() == Engine::Edition::ZR2024;
    ShowError(SyncLocalizedWith("PlayfabAccountRecoveryError", is2024 ? "Save recovery failed" : reason));
}

// Refreshes the layout after the base class's success handling, so the refresh works from the
// state which that left.
void PlayfabSynchronizationState::OnSuccess() {
    CodeScreenState::OnSuccess();
    UpdateLayout();
}

}  // namespace QBGame
