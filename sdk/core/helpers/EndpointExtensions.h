#pragma once

#include <memory>
#include <string>

#include "GlobalEndpointDispatcher/GlobalEndpointDispatcherContracts.pb.h"
#include "sdk/core/helpers/Uri.h"

namespace Kavrin::EndpointExtensions {

/// "https://ip:port" for a secured endpoint, "http://ip:port" for every other scheme.
Uri ToUri(const Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointInfo& endpoint);
Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointInfo ToEndpointInfo(
    const Uri& uri, const std::string& serviceName, const Zelmo::Api::Infrastructure::ServiceVersion* version);

}  // namespace Kavrin::EndpointExtensions
