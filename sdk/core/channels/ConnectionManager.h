#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>

#include "GlobalEndpointDispatcher/GlobalEndpointDispatcherContracts.pb.h"
#include "sdk/core/channels/ChannelManager.h"
#include "sdk/core/helpers/ErrorCodes.h"
#include "sdk/core/helpers/KavrinSdkException.h"
#include "sdk/core/helpers/TypeNames.h"

namespace Kavrin {

/// Gives components the generated client of a service, bound to the channel of that service's endpoint, and hands
/// tokens and endpoints to the channel manager. One client per class for the manager's life. Any thread.
class IConnectionManager {
public:
    virtual ~IConnectionManager() = default;

    /// T is a generated client class that names its service class as T::Service. Fails with 121 while no channel
    /// serves the service (before sign-in, say), with 120 for a client that names no service.
    template <class T>
    std::shared_ptr<T> GetConnection();

    /// Fails with 121 "Failed to get channel for <name>".
    virtual std::shared_ptr<IKavrinSdkChannel> GetChannel(const std::string& serviceName) = 0;
    virtual void AddConnections(
        const google::protobuf::RepeatedPtrField<Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointInfo>&
            endpoints) = 0;
    virtual void UpdateToken(std::optional<std::string> token) = 0;

protected:
    virtual std::shared_ptr<IKavrinSdkChannel> TryGetChannel(const std::string& serviceName) = 0;

    std::mutex m_ClientsMutex;
    std::map<std::type_index, std::shared_ptr<ClientBase>> m_Clients;
};

class ConnectionManager : public IConnectionManager {
public:
    /// Refuses a null channel manager with std::invalid_argument naming "channelManager".
    explicit ConnectionManager(std::shared_ptr<IChannelManager> channelManager);

    std::shared_ptr<IKavrinSdkChannel> GetChannel(const std::string& serviceName) override;
    /// In order; fails at the first endpoint whose channel cannot be made, or that names no service.
    void AddConnections(
        const google::protobuf::RepeatedPtrField<Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointInfo>&
            endpoints) override;
    void AddConnection(const Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointInfo& endpoint);
    void UpdateToken(std::optional<std::string> token) override;

protected:
    std::shared_ptr<IKavrinSdkChannel> TryGetChannel(const std::string& serviceName) override;

private:
    std::shared_ptr<IChannelManager> m_ChannelManager;
};

template <class T>
std::shared_ptr<T> IConnectionManager::GetConnection() {
    if constexpr (!requires { T::Service::Descriptor(); }) {
        throw KavrinSdkException(ErrorCodes::SdkInvalidParameter,
                                 "Invalid API client: failed to get declaring type from " + ShortTypeName<T>());
    } else {
        const std::string& fullName = T::Service::Descriptor().FullName();
        const std::shared_ptr<IKavrinSdkChannel> channel = TryGetChannel(fullName);
        if (!channel) {
            throw KavrinSdkException(ErrorCodes::SdkNoServiceEndpoint, "Failed to get endpoint for " + fullName + ".");
        }
        const std::scoped_lock lock(m_ClientsMutex);
        auto& client = m_Clients[typeid(T)];
        if (!client) {
            client = std::make_shared<T>(channel->GetInvoker());
        }
        return std::static_pointer_cast<T>(client);
    }
}

}  // namespace Kavrin
