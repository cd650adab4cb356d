/*
 * Sets up one caller for the endpoint and fixes what GetInfo reports; only the scheme "https"
 * counts as secure.
 */
#include "sdk/core/channels/KavrinEngineChannel.h"

namespace Kavrin {

KavrinEngineChannel::KavrinEngineChannel(const ChannelCreationData& data)
    : m_Logger(data.Logger),
      m_Caller(std::make_shared<KavrinEngineCaller>(data.Address, data.Logger, data.Token)),
      m_Info{data.Address.Authority(), data.Address.Scheme() == "https"} {}

}  // namespace Kavrin
