#pragma once

namespace Kavrin {

/// Adds the service contracts of the services library to the service registry, so that sign-ins name their versions.
/// Each call adds them again. Any time, also before a client exists.
class KavrinServices {
public:
    static constexpr const char* Version = "1.1.0.1-ms23.3.4";

    static void Register();
};

}  // namespace Kavrin
