#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/menus/MenuState.h"
#include "link/pairing/CompanionConnectResponse.h"
#include "link/pairing/CompanionErrors.h"
#include "link/screens/PinCodeErrorDictionary.h"

namespace Engine {
struct DisconnectInfo;
class Text;
class UdpPeer;
}  // namespace Engine

namespace Quorvel::Companion::App {
class AppConnector;
}

namespace Quorvel::LiteNetNetworking {
class LiteNetClient;
}

namespace QBGame {

class LiteNetGameClient;
class PinDigit;
class UI_CommonAnimator;

/// Where the user types the four digits that the console shows. The fourth digit posts them to the pairing service;
/// its reply opens the link to the console, and the console's acceptance stores the pairing. The screen shows, in
/// turn, the keypad, a wait of at least the sheet's `ConnectionWaitingTime`, and an error or a success; the keypad
/// hides while the phone is off the local network. The pairing screen and the account link screen both derive from
/// it and share its layout "CodeScreen". Main thread only: the web reply and the link's events arrive there too.
class CodeScreenState : public MenuState {
public:
    enum class EPrefabName { CodeScreen, Count };
    enum class EDisplayMode { Code, Waiting, Error, Success, ShouldOverrideDevice, ShouldUpdateAccount, Count };

    static constexpr int c_PinLenght = 4;

    explicit CodeScreenState(EAppState reference);

    void Enter() override;
    void Exit() override;
    void FrontToBack() override;
    void BackToFront() override;
    void FrontUpdate() override;
    bool OnUIButton(Engine::Button& button) override;
    void Back(Action done) override;

    void Init();
    void UpdateLayout();
    void AddPinDigit(int digit);
    void RemoveLastDigit();
    void ResetPin();
    std::string GetInfoText() const;
    void ValidatePin();
    void CodeSentResponse(Quorvel::Companion::CompanionErrors error,
                          const std::optional<Quorvel::Companion::App::CompanionConnectResponse>& reply);
    void ShowError(const std::string& term);
    void SetWaitingTexts();
    void SetNoWifiScreen(bool noWifi);
    void SetKeyboardActive(bool active);

    const std::string& Pin() const { return m_Pin; }
    EDisplayMode DisplayMode() const { return m_DisplayMode; }
    EDisplayMode NextDisplayMode() const { return m_NextDisplayMode; }

protected:
    void OnPrefabLoaded(const std::string& name) override;

    /// Stores the reply that opened this link, when one of this screen did.
    virtual void OnConnectedPeer(const std::shared_ptr<Engine::UdpPeer>& peer, const std::optional<std::string>& code);
    virtual void OnSuccess();
    /// True for the account link screen, which waits with texts of its own.
    virtual bool IsAccountLink() const { return false; }
    /// The fourth digit with the link to the console already up: the pairing screen's answer.
    virtual void OnCodeWithLinkUp();

    void OnDisconnectedPeer(const std::shared_ptr<Engine::UdpPeer>& peer, Engine::DisconnectInfo& info);
    void AskFor(EDisplayMode mode) { m_NextDisplayMode = mode; }
    /// For a question of the console, which waits for the answer: it follows the wait as any display does, and
    /// comes at once over any other (the keypad, an error, another question), where no wait would ever bring it.
    void AskQuestion(EDisplayMode question);
    void PlayErrorLook(bool mirrored);
    /// Whether the link entity is up with the console, not only being opened.
    bool HasConnectedPeer() const;

    Engine::Ref<Quorvel::LiteNetNetworking::LiteNetClient> m_LiteNetClient;
    Engine::Ref<LiteNetGameClient> m_LiteNetGameClient;
    std::shared_ptr<Quorvel::Companion::App::AppConnector> m_AppConnector;
    Quorvel::Companion::App::CompanionConnectResponse m_Response;

private:
    /// The Wi-Fi check, every half second while `m_CheckWifi` holds. It holds the screen weakly.
    static Engine::Routine CheckConnection(std::weak_ptr<ZADidaz::QBObject> screen);
    void SubscribeToLink();
    void UnsubscribeFromLink();

    std::string m_Pin;
    Engine::Ref<Engine::GameObject> m_Keyboard;
    float m_MinimumWaitingTime = 0.0f;
    float m_WaitingTime = 0.0f;
    bool m_Waiting = false;
    std::vector<Engine::Ref<PinDigit>> m_PinDigits;
    EDisplayMode m_NextDisplayMode = EDisplayMode::Code;
    EDisplayMode m_DisplayMode = EDisplayMode::Code;
    std::array<Engine::Ref<Engine::GameObject>, static_cast<std::size_t>(EDisplayMode::Count)> m_Displays;
    Engine::Ref<Engine::Text> m_InfoText;
    Engine::Ref<Engine::Text> m_WaitingScreenTitle;
    Engine::Ref<Engine::Text> m_WaitingScreenText;
    Engine::Ref<Engine::GameObject> m_BackButton;
    Engine::Ref<Engine::GameObject> m_ErrorIcon;
    Engine::Ref<Engine::GameObject> m_NoWifiIcon;
    Engine::Ref<Engine::Text> m_ErrorText;
    Engine::Ref<UI_CommonAnimator> m_ErrorAnimator;
    std::string m_InvalidPinLocTerm;
    std::unique_ptr<PinCodeErrorDictionary> m_CodeErrors;
    bool m_CheckWifi = false;
    bool m_Subscribed = false;
};

}  // namespace QBGame
