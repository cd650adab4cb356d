#pragma once

#include <string>
#include <vector>

#include "sdk/core/logs/LogArgument.h"

namespace Kavrin {

/// Fills the numbered placeholders of a log line's description: "{0}" takes the first argument's text, "{{" and "}}"
/// stand for braces. A placeholder without an argument stays as it is written.
std::string CompositeFormat(const std::string& format, const std::vector<LogArgument>& arguments);

}  // namespace Kavrin
