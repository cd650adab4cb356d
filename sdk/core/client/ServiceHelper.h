#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "sdk/core/client/ServiceInfo.h"
#include "sdk/core/helpers/ErrorCodes.h"
#include "sdk/core/helpers/KavrinSdkException.h"
#include "sdk/core/helpers/TypeNames.h"

namespace Kavrin {

/// The registry of the service contracts that the program knows. It yields the identities sent at discovery and
/// sign-in. Process-wide; any thread. Records are kept in the order they were added.
class ServiceHelper {
public:
    static constexpr const char* SdkVersion = "5.1.0.1-ms23.3.4";

    /// The endpoint dispatcher and the authorization service, once per process.
    static void RegisterServices();

    /// S is a service class when it names its generated client as S::Client; anything else is ignored. One without
    /// a descriptor fails with 103.
    template <class S>
    static void RegisterService() {
        if constexpr (requires { typename S::Client; }) {
            if constexpr (requires { S::Descriptor(); }) {
                RegisterService(ServiceInfo::FromType<S>());
            } else {
                throw KavrinSdkException(ErrorCodes::SdkInternalError, "Failed to find service descriptor in '" +
                                                                           FullTypeName(typeid(S)) + "' type.");
            }
        }
    }

    /// Unless that very record is registered already.
    static void RegisterService(std::shared_ptr<const ServiceInfo> info);
    /// The first record of that name; 120 "Service '<name>' is not defined." when none.
    static std::shared_ptr<const ServiceInfo> Get(const std::string& fullName);
    static std::vector<std::shared_ptr<const ServiceInfo>> KnownServices();
};

}  // namespace Kavrin
