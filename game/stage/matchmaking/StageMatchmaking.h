#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Owner.h"
#include "engine/core/time/DateTime.h"
#include "online/facade/PlayfabMultiplayer.h"

namespace Quorvel {

/// Matchmaking in front of the stage-server client: asks the backend's matchmaking function for a stage server of the
/// player's SKU and country, checks the answer and hands the server to the client's connection. The session facade
/// holds it as its stage client. The 2024 line sends its SKU's name and fails every check with the unknown-error
/// code. Main thread only.
class StageMatchmaking : public PlayfabMultiplayer, public Engine::Owner {
public:
    /// What connecting takes: the session ticket, the server's address, and its ports with their names in the
    /// allocation's order. The stage client fills it; it may throw to report that connecting failed.
    using Connector = std::function<void(const std::string& ticket, const std::string& address,
                                         const std::vector<int>& ports, const std::vector<std::string>& portNames)>;

    /// A port of the allocation, as the backend describes it.
    struct PortResponse {
        std::string Name;
        std::int32_t Num = 0;
        std::string Protocol;
    };

    /// The backend's whole allocation record. The answer is read through the backend's own model, which names what
    /// the checks need; this mirror keeps the rest of the record's shape at hand.
    struct ServerResponse {
        std::string SessionId;
        std::string ServerId;
        std::string VmId;
        std::string IPV4Address;
        std::string FQDN;
        std::vector<PortResponse> Ports;
        std::string Region;
        std::string State;
        std::vector<std::string> ConnectedPlayers;
        std::optional<Engine::DateTime> LastStateTransitionTime;
    };

    explicit StageMatchmaking(Engine::Edition edition = Engine::CreationEdition()) : m_Edition(edition) {}

    void StartMatchmaking(const std::string& skuParameter, const std::optional<std::string>& countryCode,
                          const LoginResultPtr& login, ErrorHandler onFailure,
                          std::function<void()> onSuccess) override;
    /// A request under way is not withdrawn: its answer becomes a cancellation.
    void CancelMatchmaking() { cancelled = true; }

    void OnSuccess(const std::shared_ptr<PlayfabOnline::RequestMultiplayerResponse>& answer);
    void OnFailure(const Backend::PlayFabError& error);

    void SetConnector(Connector connector) { m_Connect = std::move(connector); }
    const std::string& PlayfabId() const { return m_PlayfabId; }

    std::function<void()> SuccessRequestMultiplayer;
    ErrorHandler Failure;

private:
    void Fail(Backend::PlayFabErrorCode code, const std::string& message);

    Engine::Edition m_Edition;
    bool cancelled = false;
    std::string m_PlayfabId;
    Connector m_Connect;
};

}  // namespace Quorvel
