#pragma once

#include "link/messages/NetworkMessageType.h"
#include "link/screens/CodeScreenState.h"

namespace QBGame {

/// The account link screen: the code screen with another ending. Once the link to the console is up it sends the
/// phone's device identity, answers the console's questions about a device or an account that is linked already,
/// and, when the console reports the link, signs in to the backend and loads the player's save; the success display
/// comes up once the save has loaded. Entered from the account link tutorial. Main thread only: the console's
/// messages and the backend manager's events arrive there.
class PlayfabSynchronizationState : public CodeScreenState {
public:
    PlayfabSynchronizationState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

    void OnDeviceLinked();
    void OnLinkError(int errorCode, const std::string& message);
    void OnShouldOverrideDevice(const std::string& deviceName);
    void OnShouldUpdateLinkedAccount(const std::string& accountName);
    void OnSaveLoaded();
    void OnSaveRecoveryFailed(const std::string& reason);

protected:
    void OnPrefabLoaded(const std::string& name) override;
    void OnConnectedPeer(const std::shared_ptr<Engine::UdpPeer>& peer, const std::optional<std::string>& code) override;
    void OnSuccess() override;
    bool IsAccountLink() const override { return true; }
    void OnCodeWithLinkUp() override;

private:
    /// Sends the answer to the console's question and waits for its next word.
    void SendAnswer(NetworkMessageType messageType);
    void SubscribeToEvents();
    void UnsubscribeFromEvents();

    Engine::Ref<Engine::Text> m_ShouldOverrideText;
    Engine::Ref<Engine::Text> m_ShouldOverrideButtonLabel;
    Engine::Ref<Engine::Text> m_ShouldUpdateAccountText;
    Engine::Ref<Engine::Text> m_ShouldUpdateAccountButtonLabel;
    Engine::Ref<LiteNetGameClient> m_SubscribedClient;
};

}  // namespace QBGame
