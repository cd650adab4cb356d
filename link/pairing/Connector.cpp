#include "link/pairing/Connector.h"

#include "link/pairing/Constants.h"
#include "link/pairing/WebRequests.h"

namespace Quorvel::Companion {

Connector::Connector(Engine::Behaviour* holder) : m_coroutineHolder(holder) {
    Connector::UpdateURLS();
}

std::string Connector::GetServerEndpoint() {
    return Constants::ADDRESS_PREFIX + Constants::SERVER_ADRESS();
}

void Connector::UpdateURLS() {
    m_pingURL = GetServerEndpoint() + Constants::PING_ENDPOINT;
}

void Connector::Ping(PingCallback callback) {
    std::make_shared<WebPingRequest>(*this, m_pingURL, std::move(callback))->SendAsync();
}

void Connector::RegisterPersister(std::shared_ptr<IPersister> persister) {
    PairingLocalPersister = std::move(persister);
}

void Connector::UnregisterPersister() {
    PairingLocalPersister.reset();
}

bool Connector::PersistedPairingInfosExist() const {
    bool exists = false;
    Guarded([this, &exists] { exists = PairingLocalPersister && PairingLocalPersister->Exist(); });
    return exists;
}

void Connector::DeletePersistedData() {
    if (PairingLocalPersister) {
        Guarded([this] { PairingLocalPersister->Delete(); });
    }
}

void Connector::Guarded(const std::function<void()>& action) const {
    Engine::Log::Guarded(action, m_coroutineHolder);
}

}  // namespace Quorvel::Companion
