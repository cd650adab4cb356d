#pragma once

#include "sdk/core/channels/IKavrinSdkChannel.h"
#include "sdk/core/channels/KavrinEngineCaller.h"

namespace Kavrin {

/// A channel over the engine's web requests: one caller, which keeps the endpoint's address and the token.
class KavrinEngineChannel : public IKavrinSdkChannel {
public:
    explicit KavrinEngineChannel(const ChannelCreationData& data);

    std::shared_ptr<ICaller> GetInvoker() override { return m_Caller; }
    ChannelInfo GetInfo() const override { return m_Info; }
    void UpdateToken(std::optional<std::string> token) override { m_Caller->SetToken(std::move(token)); }
    /// Done at once: nothing is held open between calls.
    Task<void> Shutdown() override { return CompletedTask(); }

private:
    std::shared_ptr<IKavrinSdkLogger> m_Logger;
    std::shared_ptr<KavrinEngineCaller> m_Caller;
    ChannelInfo m_Info;
};

}  // namespace Kavrin
