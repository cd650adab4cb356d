#pragma once

#include <string>

namespace Quorvel::PlayfabOnline::VersionHelper {

/// The app's version as the package names it: "1.0".
std::string GetVersion();

}  // namespace Quorvel::PlayfabOnline::VersionHelper
