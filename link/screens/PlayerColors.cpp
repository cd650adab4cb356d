/*
 * Swaps a received colour for its phone counterpart by searching four fixed pairs, and hands back
 * the input when none matches.
 */
#include "link/screens/PlayerColors.h"

#include <array>
#include <utility>

namespace QBGame {
namespace {

// Turns byte channels into fractions, 255 becoming 1.0; a received colour matches only if its
// channels equal these quotients exactly.
constexpr Engine::Color Bytes(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

}  // namespace

Engine::Color ConvertColor(Engine::Color received) {
    static constexpr std::array<std::pair<Engine::Color, Engine::Color>, 4> c_PhoneColors{{
        {Bytes(0, 205, 206), Bytes(36, 165, 252)},
        {Bytes(253, 12, 143), Bytes(255, 77, 255)},
        {Bytes(137, 88, 225), Bytes(166, 77, 255)},
        {Bytes(255, 208, 19), Bytes(255, 115, 115)},
    }};
    for (const auto& [console, phone] : c_PhoneColors) {
        if (received == console) {
            return phone;
        }
    }
    return received;
}

}  // namespace QBGame
