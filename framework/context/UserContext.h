#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"
#include "framework/context/PlayerTypes.h"
#include "framework/context/net/INetworkable.h"
#include "framework/data/Hashtable.h"
#include "framework/fsm/FSM.h"
#include "framework/input/EController.h"
#include "framework/object/QBObject.h"

namespace ZADidaz::Context {

class ContextManager;

namespace Message {
class MessageBase;
}

/// One player of a game, whoever plays it: a human on this device, an AI, a replay or a remote player. The context
/// manager makes, numbers and registers it; it sends messages through the manager and executes those it receives.
/// Main thread only.
class UserContext : public QBObject, public Net::INetworkable {
public:
    /// The reference under which packed batches of context messages travel.
    static constexpr std::string_view s_GameReference = "GameRef";

    UserContext();

    void OnEnter() override;
    /// A local or server user takes every user with it; any other user leaves alone.
    void OnLeave() override;
    void OnError(const std::string& /*error*/) override {}
    void SetLocalServer(bool local, bool server) override;
    void ReceiveData(const std::string& reference, const ByteArray& buffer, INetworkable* from) override;
    bool IsLocalPlayer() const override { return m_Local; }
    bool IsServer() const override { return m_Server; }
    std::shared_ptr<Net::PlayerData> PlayerDatas() const override { return m_PlayerDatas; }
    /// Also takes the player data's identifier.
    void SetPlayerDatas(std::shared_ptr<Net::PlayerData> playerDatas) override;
    /// Executes the message, or keeps it for ReadPendingAsyncMessages when it is stored.
    virtual void ReceiveMessage(const std::shared_ptr<Message::MessageBase>& message);
    virtual void ReadPendingAsyncMessages();
    virtual void OnPingUpdated() {}
    /// Exits every state of the machine without shutting them down.
    virtual void ClearFsm(AdvancedFSM::FSM& fsm);

    void Shutdown() override;
    /// "Id(7), Server(True), Local(False)".
    std::string ToString() const;

    std::string ShortUserName(int maxCharCount) const;
    /// Toward the server when it must validate or store the message, else to every user.
    void SendMessage(const std::shared_ptr<Message::MessageBase>& message, bool needServerValidationOrStoring);
    /// Only a machine that exists and is not over.
    void ClearFsmInternal(AdvancedFSM::FSM* gameFsm);

    Context::ContextManager* ContextManager() const { return m_ContextManager.Get(); }
    int Id() const { return m_Id; }
    const std::shared_ptr<AdvancedFSM::FSM>& GameFsm() const { return m_GameFsm; }
    void SetGameFsm(std::shared_ptr<AdvancedFSM::FSM> fsm) { m_GameFsm = std::move(fsm); }
    bool GameFsmShared() const { return m_GameFsmShared; }
    void SetGameFsmShared(bool shared) { m_GameFsmShared = shared; }
    EPlayerType PlayerType() const { return m_PlayerType; }
    void SetPlayerType(EPlayerType type) { m_PlayerType = type; }
    /// The local player number; -1 for a local AI.
    int Player() const { return m_PlayerId; }
    void SetPlayer(int player) { m_PlayerId = player; }
    EController Controller() const { return m_Controller; }
    void SetController(EController controller) { m_Controller = controller; }
    EDifficulty Difficulty() const { return m_Difficulty; }
    void SetDifficulty(EDifficulty difficulty) { m_Difficulty = difficulty; }
    bool HasEntered() const { return m_HasEntered; }
    Hashtable& DeviceSyncIdxToState() { return m_DeviceSyncIdxToState; }
    int DeviceSyncIdx() const { return m_DeviceSyncIdx % 10; }
    void SetDeviceSyncIdx(int index) { m_DeviceSyncIdx = index % 10; }
    int Victories() const { return m_Victories; }
    void SetVictories(int victories) { m_Victories = victories; }
    int PlayedGames() const { return m_PlayedGames; }
    void SetPlayedGames(int playedGames) { m_PlayedGames = playedGames; }
    const Engine::Color& Color() const { return m_Color; }
    void SetColor(const Engine::Color& color) { m_Color = color; }
    int ColorIdx() const { return m_ColorIdx; }
    /// Frees the former colour and takes the new one in the manager's pool.
    void SetColorIdx(int colorIdx);
    bool ReturnColor() const { return m_ReturnColor; }
    void SetReturnColor(bool returnColor) { m_ReturnColor = returnColor; }
    bool Ready() const { return m_Ready; }
    void SetReady(bool ready) { m_Ready = ready; }
    bool Fake() const { return m_Fake; }
    void SetFake(bool fake) { m_Fake = fake; }
    bool Ended() const { return m_Ended; }
    void SetEnded(bool ended) { m_Ended = ended; }
    bool IsLocalServer() const { return m_Server && m_Local; }
    /// Null until a stored message arrives.
    const std::vector<std::shared_ptr<Message::MessageBase>>* PendingAsyncMessages() const;

private:
    friend class ContextManager;

    void ExecutePending();

    Engine::Ref<Context::ContextManager> m_ContextManager;
    std::shared_ptr<AdvancedFSM::FSM> m_GameFsm;
    bool m_GameFsmShared = true;
    int m_Id = -1;
    bool m_Local = true;
    bool m_Server = false;
    EPlayerType m_PlayerType = EPlayerType::Human;
    int m_PlayerId = 0;
    EController m_Controller = EController::Keyboard;
    EDifficulty m_Difficulty = EDifficulty::Medium;
    Hashtable m_DeviceSyncIdxToState;  // kept for the title
    int m_DeviceSyncIdx = 0;
    bool m_Ended = false;
    bool m_HasEntered = false;
    std::shared_ptr<Net::PlayerData> m_PlayerDatas;
    int m_Victories = 0;
    int m_PlayedGames = 0;
    Engine::Color m_Color{0.0f, 0.0f, 0.0f, 1.0f};
    int m_ColorIdx = -1;
    bool m_ReturnColor = false;
    bool m_Ready = false;
    bool m_Fake = false;
    std::optional<std::vector<std::shared_ptr<Message::MessageBase>>> m_PendingAsyncMessages;
};

}  // namespace ZADidaz::Context
