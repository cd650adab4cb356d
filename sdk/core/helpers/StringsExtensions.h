#pragma once

#include <optional>
#include <string>

namespace Kavrin::StringsExtensions {

/// The first `length` characters (UTF-16 units, as the back end counts), or the whole text. An absent or empty text
/// comes back as it is; a negative length throws std::out_of_range.
std::optional<std::string> Truncate(const std::optional<std::string>& text, int length);

}  // namespace Kavrin::StringsExtensions
