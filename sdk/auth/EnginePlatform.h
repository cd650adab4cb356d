#pragma once

#include "Authorization/AuthorizationContracts.pb.h"

namespace Kavrin::EnginePlatform {

/// The build platform that an engine runtime-platform number stands for; Unknown for a number in no list.
Kavrin::Global::Api::Auth::BuildPlatform Resolve(int runtimePlatform);

}  // namespace Kavrin::EnginePlatform
