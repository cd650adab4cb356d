#pragma once

#include <string_view>

namespace Testing {

/// Runs driver commands that semicolons separate, as in "tap Play; wait 1; shot playing.png"; docs/testing.md lists
/// them. Throws DriverError, naming the command that failed.
void RunDriverScript(std::string_view script);

}  // namespace Testing
