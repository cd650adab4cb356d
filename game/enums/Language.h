#pragma once

#include <cstdint>

namespace Quorvel {

/// The languages of the game's own content (voice-over banks), by their stored numbers.
enum class Language : std::int32_t { None = 0, En = 1, Fr = 2, It = 3, De = 4, Es = 5, Pl = 6, Ja = 7, Count = 8 };

}  // namespace Quorvel
