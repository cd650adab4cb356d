#include "sdk/core/channels/ChannelManager.h"

#include <vector>

#include "sdk/core/helpers/ErrorCodes.h"
#include "sdk/core/helpers/KavrinSdkException.h"
#include "sdk/core/logs/KavrinConstants.h"
#include "sdk/core/logs/LogExtensions.h"

namespace Kavrin {

ChannelManager::ChannelManager(ChannelFunction channelFunction, std::shared_ptr<IKavrinSdkLogger> logger)
    : m_ChannelFunction(std::move(channelFunction)), m_Logger(std::move(logger)) {}

void ChannelManager::UpdateToken(std::optional<std::string> token) {
    std::vector<std::shared_ptr<IKavrinSdkChannel>> channels;
    {
        const std::scoped_lock lock(m_Mutex);
        m_Token = token;
        for (const auto& [key, channel] : m_Channels) {
            channels.push_back(channel);
        }
    }
    for (const auto& channel : channels) {
        channel->UpdateToken(token);
    }
}

void ChannelManager::AddEndpoint(const std::string& serviceName, const Uri& uri) {
    const std::string key = uri.HostAndPort();
    ChannelCreationData data{uri, std::nullopt, m_Logger};
    {
        const std::scoped_lock lock(m_Mutex);
        if (!m_Endpoints.try_emplace(serviceName, Endpoint{uri.Authority(), key}).second) {
            return;
        }
        if (m_Channels.contains(key)) {
            return;
        }
        data.Token = m_Token;
    }
    std::shared_ptr<IKavrinSdkChannel> channel;
    try {
        channel = m_ChannelFunction(data);
    } catch (...) {
        throw KavrinSdkException(ErrorCodes::SdkInternalError, "Failed to add endpoint for " + serviceName + ".",
                                 std::current_exception());
    }
    const std::scoped_lock lock(m_Mutex);
    m_Channels.try_emplace(key, std::move(channel));
}

std::optional<std::string> ChannelManager::TryGetEndpoint(const std::string& serviceName) const {
    const std::scoped_lock lock(m_Mutex);
    const auto found = m_Endpoints.find(serviceName);
    if (found == m_Endpoints.end()) {
        return std::nullopt;
    }
    return found->second.authority;
}

std::shared_ptr<IKavrinSdkChannel> ChannelManager::TryGetChannel(const std::string& serviceName) const {
    const std::scoped_lock lock(m_Mutex);
    const auto endpoint = m_Endpoints.find(serviceName);
    if (endpoint == m_Endpoints.end()) {
        return nullptr;
    }
    const auto channel = m_Channels.find(endpoint->second.channelKey);
    return channel == m_Channels.end() ? nullptr : channel->second;
}

Task<void> ChannelManager::ShutdownChannels() {
    std::vector<Task<void>> shutdowns;
    {
        const std::scoped_lock lock(m_Mutex);
        for (const auto& [key, channel] : m_Channels) {
            shutdowns.push_back(channel->Shutdown());
        }
    }
    bool failed = false;
    for (const auto& shutdown : shutdowns) {
        try {
            co_await shutdown;
        } catch (...) {
            failed = true;
        }
    }
    if (failed && m_Logger) {
        LogExtensions::LogException(*m_Logger, ErrorCodes::SdkInternalError,
                                    KavrinConstants::ErrorCategory("ChannelManager"), "Channels shutdown failure.");
    }
}

}  // namespace Kavrin
