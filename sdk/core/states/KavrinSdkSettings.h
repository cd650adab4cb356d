#pragma once

#include <optional>
#include <string>

namespace Kavrin {

/// What a host gives the client. Texts may be absent; the client keeps the host's record and reads
/// ManualComponentsHandling from it on every component call, the rest once.
struct KavrinSdkSettings {
    /// The endpoint dispatcher; blank selects the built-in address (the setting "sdk.dispatcher_address").
    std::optional<std::string> EnvironmentAddress;
    std::optional<std::string> TitleId;
    /// The title's secret. Sent only at discovery and sign-in, never logged.
    std::optional<std::string> SecretKey;
    /// The host application's version.
    std::optional<std::string> Version;
    /// False: Call registers a missing component itself. True: components are registered explicitly.
    bool ManualComponentsHandling = false;
};

}  // namespace Kavrin
