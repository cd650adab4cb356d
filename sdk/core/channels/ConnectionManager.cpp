#include "sdk/core/channels/ConnectionManager.h"

#include "sdk/core/helpers/EndpointExtensions.h"

namespace Kavrin {

ConnectionManager::ConnectionManager(std::shared_ptr<IChannelManager> channelManager)
    : m_ChannelManager(std::move(channelManager)) {
    if (!m_ChannelManager) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'channelManager')");
    }
}

std::shared_ptr<IKavrinSdkChannel> ConnectionManager::GetChannel(const std::string& serviceName) {
    auto channel = m_ChannelManager->TryGetChannel(serviceName);
    if (!channel) {
        throw KavrinSdkException(ErrorCodes::SdkNoServiceEndpoint, "Failed to get channel for " + serviceName);
    }
    return channel;
}

void ConnectionManager::AddConnection(const Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointInfo& endpoint) {
    if (endpoint.ServiceInfo() == nullptr) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'key')");
    }
    m_ChannelManager->AddEndpoint(endpoint.ServiceInfo()->Name(), EndpointExtensions::ToUri(endpoint));
}

void ConnectionManager::AddConnections(
    const google::protobuf::RepeatedPtrField<Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointInfo>& endpoints) {
    for (const auto& endpoint : endpoints) {
        AddConnection(endpoint);
    }
}

void ConnectionManager::UpdateToken(std::optional<std::string> token) {
    m_ChannelManager->UpdateToken(std::move(token));
}

std::shared_ptr<IKavrinSdkChannel> ConnectionManager::TryGetChannel(const std::string& serviceName) {
    return m_ChannelManager->TryGetChannel(serviceName);
}

}  // namespace Kavrin
