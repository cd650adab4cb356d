#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math/Color.h"
#include "framework/context/PlayerTypes.h"
#include "framework/context/UserContext.h"
#include "framework/context/messages/ContextConst.h"
#include "framework/context/net/NetData.h"
#include "framework/context/net/NetEnums.h"
#include "framework/fsm/FSM.h"
#include "framework/input/EController.h"
#include "framework/managers/QBManager.h"

namespace ZADidaz {
class ControllerManager;
}  // namespace ZADidaz

namespace ZADidaz::Context {

namespace Message {
class MessageBase;
}

namespace State::Context {
class ContextBaseState;
}

/// Runs every player of a game through one object model. It makes and registers the user contexts, gives each an
/// identifier, a colour, a local player number and a controller, keeps the context state machine "CtxFsm", tracks which
/// users are ready, and routes the messages they exchange. It has no transport between devices: when every user shares
/// this device, queued messages reach the local user at the end of each update, otherwise they are packed and dropped.
/// A title lists it among its managers so that it updates every frame. Main thread only.
class ContextManager : public QBManager<ContextManager> {
public:
    using MessageList = ArrayListPtr;
    using MessageQueue = std::vector<MessageList>;
    using UserContextCreatedDlg = std::function<void(const std::shared_ptr<UserContext>&, bool isLocalPlayer)>;
    using UserContextCreatorDlg = std::function<std::shared_ptr<UserContext>()>;
    using Colors = std::vector<Engine::Color>;

    static constexpr std::string_view c_SyncTag = "NetSync";
    static constexpr std::string_view c_FsmTag = "CtxFsm";
    static constexpr std::string_view c_NetTag = "CtxMsg";
    static constexpr int c_AiIdStart = 200;

    void Initialize() override;
    void Shutdown() override;
    void Update() override;
    void OnGUI() override;
    /// Where a network layer would be configured; there is none.
    static void ConfigureNetworkController() {}

    // Users.
    void AddDefaultUserContext() { AddDefaultUserContext(EPlayerType::Human, EPlayerType::Count); }
    void AddDefaultUserContext(EPlayerType player) { AddDefaultUserContext(player, EPlayerType::Count); }
    void AddDefaultUserContext(EPlayerType player1, EPlayerType player2);
    /// Does nothing when users exist, unless an earlier default call completed.
    void AddDefaultUserContext(const std::vector<EPlayerType>& players, bool localMultiplayer);
    /// A user that is neither local nor server, and is always taken as ready.
    std::shared_ptr<UserContext> AddFakeUserContext(EPlayerType playerType);
    void ClearFakeUsers();
    /// The entry for a network layer: registers a user with property detection.
    std::shared_ptr<UserContext> CreatePlayerCallback(bool isLocalPlayer, bool isServer,
                                                      std::shared_ptr<Net::PlayerData> playerDatas);
    void UnregisterUserContext(const std::shared_ptr<UserContext>& uc);
    /// Back to the starting values; the colours stay, all free.
    void ClearContextes();

    std::shared_ptr<UserContext> GetContext(int id) const;
    std::shared_ptr<UserContext> GetContext(const AdvancedFSM::FSM* fsm) const;

    // Game state machines.
    void LinkFsmToUserContextes(const std::shared_ptr<AdvancedFSM::FSM>& fsm);
    void LinkFsmToUserContext(const std::shared_ptr<AdvancedFSM::FSM>& fsm, const std::shared_ptr<UserContext>& uc);
    void UnlinkFsm(const AdvancedFSM::FSM* fsm);

    // Colours.
    void SetAvailableColors(std::optional<Colors> colors) {
        SetAvailableColors(std::move(colors), 0.0f, std::numeric_limits<float>::infinity());
    }
    void SetAvailableColors(std::optional<Colors> colors, float minBright, float maxBright);
    void ReturnColor(int colorIdx);
    void RefreshColorAvailability(int previousColorIdx, int colorIdx);

    // Readiness; effective on the server device only.
    void WaitForOtherUsers(const std::shared_ptr<Message::MessageBase>& waitForMsg);
    void StopWaitingForOtherUsers();
    bool IsWaitingForOthers() const { return m_Server && m_WaitingForUsers; }
    void SetUserReadyArguments(const ReferenceKey& reference, const ArrayList& args);
    bool AUserIsReady(int userId);
    bool AllUsersAreReady();

    // Context state machine.
    void SetState(Const::EContextState state);
    void SetState(Const::EContextState state, AdvancedFSM::FSM::EStack stack);
    std::optional<Const::EContextState> GetTopStateReference() const;
    State::Context::ContextBaseState* GetState(Const::EContextState state) const;

    // Messages.
    void SendMessage(const std::shared_ptr<Message::MessageBase>& message);
    /// `from` is the sending user, or null when unknown.
    void OnMessage(const ArrayListPtr& messageList, Net::INetworkable* from);

    const std::vector<std::shared_ptr<UserContext>>& Contextes() const { return m_Contextes; }
    const std::shared_ptr<UserContext>& LocalUser() const { return m_LocalUser; }
    const std::shared_ptr<UserContext>& ServerUser() const { return m_ServerUser; }
    bool SingleDevice() const { return m_SingleDevice; }
    bool Server() const { return m_Server; }
    bool Solo() const { return m_Solo; }
    int LocalHumanPlayerCount() const { return m_LocalHumanPlayerCount; }
    const std::shared_ptr<AdvancedFSM::FSM>& ContextFsm() const { return m_ContextFsm; }
    bool WaitingForUsers() const { return m_WaitingForUsers; }
    std::uint8_t SequenceId() const { return m_SequenceId; }
    bool SequenceInitialized() const { return m_SequenceInitialized; }
    const std::optional<std::vector<bool>>& ColorsAvailability() const { return m_ColorsAvailability; }
    const std::optional<Colors>& AvailableColors() const { return m_AvailableColors; }
    bool RetainMessages() const { return m_RetainMessages; }
    void SetRetainMessages(bool retain) { m_RetainMessages = retain; }
    const UserContextCreatedDlg& OnUserContextCreated() const { return m_OnUserContextCreated; }
    void SetOnUserContextCreated(UserContextCreatedDlg callback) { m_OnUserContextCreated = std::move(callback); }

    static UserContextCreatorDlg& UserContextCreator();
    static bool& UseControllerManager();

private:
    friend class UserContext;

    std::shared_ptr<UserContext> CreateUserContext(bool server, EPlayerType playerType) {
        return CreateUserContext(server, true, playerType, true);
    }
    std::shared_ptr<UserContext> CreateUserContext(bool server, bool local, EPlayerType playerType, bool detectProps);
    std::shared_ptr<UserContext> CreatePlayerCallback(bool isLocalPlayer, bool isServer,
                                                      const std::shared_ptr<Net::PlayerData>& playerDatas,
                                                      bool detectProps);
    int FindAvailableId(bool ai);
    EPlayerType ConfirmPlayerType(EPlayerType playerType) const;
    void ConfigureContext(const std::shared_ptr<UserContext>& uc, bool isLocalPlayer, bool isServer, bool detectProps);
    void AttributeColor(UserContext& uc, int userId);
    void SetColorAvailability(int idx, bool free);
    void CreateContextFsm();
    void UpdateContext();
    bool UsersAreReady();
    void OnReadyUsers();
    void ResetReadiness();

    void FlushData();
    void FlushData(MessageQueue& queue, Net::ERPCMode mode, bool throughNetwork, bool reliable);
    std::shared_ptr<Net::NetData> FillNetData(MessageQueue& queue, Net::ERPCMode mode);
    std::shared_ptr<Message::MessageBase> RecreateMessage(const ArrayListPtr& messageList) const;
    /// False when a client must drop the message for its sequence number.
    bool AcceptSequence(const Message::MessageBase& message, Net::INetworkable* from);
    bool Dispatch(const std::shared_ptr<Message::MessageBase>& message, UserContext* from);

    std::shared_ptr<ControllerManager> m_ControllerManager;
    std::shared_ptr<UserContext> m_LocalUser;
    std::shared_ptr<UserContext> m_ServerUser;
    std::shared_ptr<AdvancedFSM::FSM> m_ContextFsm;
    int m_LocalHumanPlayerCount = 0;
    UserContextCreatedDlg m_OnUserContextCreated;
    std::vector<std::shared_ptr<UserContext>> m_Contextes;
    bool m_SingleDevice = false;
    bool m_Solo = true;
    bool m_Server = false;
    bool m_RetainMessages = true;
    MessageQueue m_UnreliableMessagesToSendToAll;
    MessageQueue m_UnreliableMessagesToSendToServer;
    MessageQueue m_ReliableMessagesToSendToAll;
    MessageQueue m_ReliableMessagesToSendToServer;
    std::shared_ptr<Message::MessageBase> m_WaitingForMsg;
    bool m_WaitingForUsers = false;
    std::vector<std::pair<Engine::Ref<AdvancedFSM::FSM>, std::shared_ptr<UserContext>>> m_FsmToUserContext;
    std::map<int, std::shared_ptr<UserContext>> m_IdToUserContext;
    int m_AiIdFinder = c_AiIdStart;
    std::optional<Colors> m_AvailableColors;
    std::optional<std::vector<bool>> m_ColorsAvailability;
    std::uint8_t m_SequenceId = 0;
    bool m_SequenceInitialized = false;
    bool m_AuthorizeDefaultUsers = false;
};

}  // namespace ZADidaz::Context
