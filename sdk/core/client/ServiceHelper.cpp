/*
 * Keeps one process-wide list of service records behind a mutex. Registration appends to it,
 * lookup by name scans it from the front, and listing copies it; each of these takes the lock for
 * itself.
 */
#include "sdk/core/client/ServiceHelper.h"

#include <algorithm>
#include <mutex>

#include "engine/core/object/ProcessState.h"
#include "sdk/auth/AuthorizationApi.h"
#include "sdk/auth/GlobalEndpointDispatcherApi.h"

namespace Kavrin {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<const ServiceInfo>> services;
    bool isInitialized = false;
};

Registry& TheRegistry() {
    return Engine::ProcessState<Registry>();
}

}  // namespace

void ServiceHelper::RegisterServices() {
    Registry& registry = TheRegistry();
    {
        const std::scoped_lock lock(registry.mutex);
        if (registry.isInitialized) {
            return;
        }
        registry.isInitialized = true;
    }
    // These calls must stay outside the scope above: each ends up locking the same mutex, which is
    // not recursive.
    RegisterService<GlobalEndpointDispatcherApi>();
    RegisterService<AuthorizationApi>();
}

void ServiceHelper::RegisterService(std::shared_ptr<const ServiceInfo> info) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    // Compares pointers, not names. FromType builds a new record on each call, so registering one
    // class twice leaves two records of equal name, and Get returns the earlier.
    if (std::find(registry.services.begin(), registry.services.end(), info) == registry.services.end()) {
        registry.services.push_back(std::move(info));
    }
}

std::shared_ptr<const ServiceInfo> ServiceHelper::Get(const std::string& fullName) {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    for (const auto& service : registry.services) {
        if (service->Name == fullName) {
            return service;
        }
    }
    throw KavrinSdkException(ErrorCodes::SdkInvalidParameter, "Service '" + fullName + "' is not defined.");
}

std::vector<std::shared_ptr<const ServiceInfo>> ServiceHelper::KnownServices() {
    Registry& registry = TheRegistry();
    const std::scoped_lock lock(registry.mutex);
    // The copy is made under the lock, so a caller can walk it while other threads register.
    return registry.services;
}

}  // namespace Kavrin
