/*
 * Translates between the dispatcher's endpoint message and the client's Uri. Scheme, host and port
 * cross in both directions, while a Uri's path is not carried into the message.
 */
#include "sdk/core/helpers/EndpointExtensions.h"

#include <fmt/format.h>

namespace Kavrin::EndpointExtensions {

using Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointInfo;
using Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointSchemeValues::Secured;
using Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointSchemeValues::Unsecured;

Uri ToUri(const EndpointInfo& endpoint) {
    const char* scheme = endpoint.Scheme() == Secured ? "https" : "http";
    // Going through Uri::Parse lowercases the host, and an empty host or a port outside 0 to 65535
    // throws std::invalid_argument.
    return Uri::Parse(fmt::format("{}://{}:{}", scheme, endpoint.Ip(), endpoint.Port()));
}

EndpointInfo ToEndpointInfo(const Uri& uri, const std::string& serviceName,
                            const Zelmo::Api::Infrastructure::ServiceVersion* version) {
    EndpointInfo endpoint;
    endpoint.mutable_service_info()->SetName(serviceName);
    endpoint.mutable_service_info()->SetVersion(version);
    endpoint.SetIp(uri.Host());
    endpoint.SetPort(uri.Port());
    endpoint.SetScheme(uri.Scheme() == "https" ? Secured : Unsecured);
    return endpoint;
}

}  // namespace Kavrin::EndpointExtensions
