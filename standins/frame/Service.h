#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace StandIns {

class World;

/// One of the peers that the app talks to. Its constructor adds routes and commands to the world and publishes the
/// settings that the app needs to find it. Routes and commands run under the world's lock, so a service needs none of
/// its own; a thread of its own takes that lock for each step.
class Service {
public:
    virtual ~Service() = default;

    /// Runs under the lock once every service exists: the place to look up others with World::Get.
    virtual void Start() {}
    /// Runs without the lock before any service is destroyed: the place to join a thread.
    virtual void Stop() {}
};

using ServiceFactory = std::function<std::unique_ptr<Service>(World&)>;

inline std::vector<ServiceFactory>& ServiceFactories() {
    static std::vector<ServiceFactory> s_Factories;
    return s_Factories;
}

/// A constant of this type makes the program run a service: `const Registered<Pairing> c_Pairing;`
template <class T>
struct Registered {
    Registered() {
        ServiceFactories().push_back([](World& world) { return std::make_unique<T>(world); });
    }
};

}  // namespace StandIns
