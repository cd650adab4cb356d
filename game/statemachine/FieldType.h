#pragma once

#include <cstdint>

namespace Quorvel {

/// Where a duration comes from.
enum class FieldType : std::uint8_t { Constant = 0, Variable = 1 };

}  // namespace Quorvel
