#pragma once

#include <optional>
#include <string>

#include "Authorization/AuthorizationContracts.pb.h"

namespace Kavrin {

/// What a host says of its platform. Only the description reaches a sign-in: the build platform always comes from
/// the engine's runtime platform.
struct AuthPlatformInfo {
    Kavrin::Global::Api::Auth::BuildPlatform Platform = Kavrin::Global::Api::Auth::BuildPlatformValues::Unknown;
    std::optional<std::string> PlatformDescription;
};

}  // namespace Kavrin
