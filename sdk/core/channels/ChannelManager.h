#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/channels/IKavrinSdkChannel.h"

namespace Kavrin {

/// Which endpoint serves which service, and one channel per endpoint. Services at the same host and port share a
/// channel; the first endpoint recorded for a service stays for the client's life. Nothing is ever removed. Any thread.
class IChannelManager {
public:
    virtual ~IChannelManager() = default;
    virtual void UpdateToken(std::optional<std::string> token) = 0;
    virtual void AddEndpoint(const std::string& serviceName, const Uri& uri) = 0;
    virtual std::shared_ptr<IKavrinSdkChannel> TryGetChannel(const std::string& serviceName) const = 0;
    virtual Task<void> ShutdownChannels() = 0;
};

class ChannelManager : public IChannelManager {
public:
    using ChannelFunction = std::function<std::shared_ptr<IKavrinSdkChannel>(const ChannelCreationData&)>;

    ChannelManager(ChannelFunction channelFunction, std::shared_ptr<IKavrinSdkLogger> logger);

    /// Kept for channels made later, and handed to every channel now.
    void UpdateToken(std::optional<std::string> token) override;
    /// Fails with 103 when the channel cannot be made; the service then keeps an endpoint without a channel.
    void AddEndpoint(const std::string& serviceName, const Uri& uri) override;
    /// "host:port" of the service's endpoint, the port left out when it is the scheme's own.
    std::optional<std::string> TryGetEndpoint(const std::string& serviceName) const;
    /// Null when the service has no endpoint, or its endpoint no channel.
    std::shared_ptr<IKavrinSdkChannel> TryGetChannel(const std::string& serviceName) const override;
    /// Shuts every channel down together; a failure is logged, not raised. The channels stay known.
    Task<void> ShutdownChannels() override;

private:
    struct Endpoint {
        std::string authority;
        std::string channelKey;  // host and actual port, so that http://h:80 and https://h:443 stay apart
    };

    ChannelFunction m_ChannelFunction;
    std::shared_ptr<IKavrinSdkLogger> m_Logger;
    mutable std::mutex m_Mutex;
    std::map<std::string, Endpoint> m_Endpoints;
    std::map<std::string, std::shared_ptr<IKavrinSdkChannel>> m_Channels;
    std::optional<std::string> m_Token;
};

}  // namespace Kavrin
