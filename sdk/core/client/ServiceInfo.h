#pragma once

#include <memory>
#include <string>

#include "GlobalEndpointDispatcher/GlobalEndpointDispatcherContracts.pb.h"
#include "Version.pb.h"
#include "sdk/core/channels/GenDescriptor.h"

namespace Kavrin {

/// What the registry knows of one service contract compiled into the program: its full name, the version its class
/// declares (that very object, shared) and a build record of which only the hash is set. Compared by identity.
struct ServiceInfo {
    /// The record of service class S: S::Descriptor() and S::Version().
    template <class S>
    static std::shared_ptr<ServiceInfo> FromType() {
        auto info = std::make_shared<ServiceInfo>();
        info->Name = S::Descriptor().FullName();
        info->Version = S::Version();
        info->BuildInfo.SetHash(ExtractHash());
        return info;
    }

    /// The product version of the module that holds the service classes; empty where the platform keeps none.
    static std::string ExtractHash();

    /// A new identity whose version equals the record's.
    Kavrin::Global::Api::GlobalEndpointDispatcher::ServiceIdentity AsServiceIdentity() const;

    std::string Name;
    std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion> Version;
    Kavrin::Global::Api::Build BuildInfo;
};

}  // namespace Kavrin
