#include "sdk/core/client/ServiceInfo.h"

namespace Kavrin {

std::string ServiceInfo::ExtractHash() {
    // A Linux or Android program file carries no product version.
    return {};
}

Kavrin::Global::Api::GlobalEndpointDispatcher::ServiceIdentity ServiceInfo::AsServiceIdentity() const {
    Kavrin::Global::Api::GlobalEndpointDispatcher::ServiceIdentity identity;
    identity.SetName(Name);
    identity.SetVersion(Version.get());
    return identity;
}

}  // namespace Kavrin
