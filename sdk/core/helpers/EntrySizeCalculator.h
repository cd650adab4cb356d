#pragma once

#include <string>
#include <vector>

#include "sdk/core/logs/LogArgument.h"

namespace Kavrin::EntrySizeCalculator {

/// The bytes of the text in ASCII: one for each character, one for each UTF-8 sequence outside ASCII too.
int GetSize(const std::string& text);
/// Null arguments count 0; numbers, booleans and characters their size; identifiers and decimals 16, times 8; an
/// enumeration its "Type.Value" text; the rest their text.
int GetSize(const std::vector<LogArgument>& arguments);

}  // namespace Kavrin::EntrySizeCalculator
