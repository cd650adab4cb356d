#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/channels/ICaller.h"
#include "sdk/core/helpers/Uri.h"
#include "sdk/core/logs/IKavrinSdkLogger.h"
#include "sdk/core/tasks/Task.h"

namespace Kavrin {

/// What the channel-creation function gets.
struct ChannelCreationData {
    Uri Address;
    std::optional<std::string> Token;
    std::shared_ptr<IKavrinSdkLogger> Logger;
};

struct ChannelInfo {
    /// "host:port", the port left out when it is the scheme's own.
    std::string Address;
    bool IsSecure = false;
};

/// The way to one endpoint. Any thread.
class IKavrinSdkChannel {
public:
    virtual ~IKavrinSdkChannel() = default;
    virtual std::shared_ptr<ICaller> GetInvoker() = 0;
    virtual ChannelInfo GetInfo() const = 0;
    virtual void UpdateToken(std::optional<std::string> token) = 0;
    virtual Task<void> Shutdown() = 0;
};

}  // namespace Kavrin
