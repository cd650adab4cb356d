#pragma once

#include <cstdint>

namespace Quorvel::ZR2024 {

/// The kind of a 2024 body: a player's renderer built from a look, or one of the game's actors.
enum class AvatarType : std::int32_t { Base = 0, Actor = 1 };

}  // namespace Quorvel::ZR2024
