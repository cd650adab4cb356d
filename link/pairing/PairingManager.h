#pragma once

#include "framework/object/QBBehaviour.h"
#include "link/client/LiteNetGameClient.h"
#include "link/pairing/AppConnector.h"

namespace QBGame {

/// Brings up an edition's console link on first use, from its object "QvPairingManager", and hands the link's parts
/// to the screens. It outlives the scenes. Both editions store their pairing under the same key.
class PairingManager : public ZADidaz::QBBehaviour {
public:
    using Entity = Quorvel::LiteNetNetworking::LiteNetClient;
    using Connector = Quorvel::Companion::App::AppConnector;

    static constexpr const char* m_PairingInfosKey = "QuorvelCompanionPairingInfos";

    /// The asset loader must be set to `edition` when the manager is first asked for.
    static Engine::Ref<PairingManager> Instance(Engine::Edition edition);
    static Engine::Ref<Entity> GetLiteNetClient(Engine::Edition edition);
    static Engine::Ref<QBGame::LiteNetGameClient> GetLiteNetGameClient(Engine::Edition edition);
    static std::shared_ptr<Connector> GetAppConnector(Engine::Edition edition);

    /// Without the game client or its entity this logs an error, and no pairing is ever stored or read.
    void InitPairingManager();

    Engine::Ref<Entity> LiteNetClient() const { return m_LiteNetClient; }
    Engine::Ref<QBGame::LiteNetGameClient> LiteNetGameClient() const { return m_LiteNetGameClient; }
    const std::shared_ptr<Connector>& AppConnector() const { return m_AppConnector; }

protected:
    void Awake() override;

private:
    Engine::Ref<Entity> m_LiteNetClient;
    Engine::Ref<QBGame::LiteNetGameClient> m_LiteNetGameClient;
    std::shared_ptr<Connector> m_AppConnector;
};

}  // namespace QBGame
