/*
 * Checks ConvertColor against a table of received and expected colours, given as bytes and scaled
 * to the range 0 to 1.
 */
#include <gmock/gmock.h>

#include "link/screens/PlayerColors.h"

namespace QBGame {
namespace {

Engine::Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

TEST(PlayerColors, TheConsolesFourColoursAreShownLighterAndAnyOtherAsItCame) {
    // The last two rows miss the first by one step of blue or of alpha and must come back
    // unchanged.
    const std::pair<Engine::Color, Engine::Color> cases[] = {
        {Bytes(0, 205, 206), Bytes(36, 165, 252)},  {Bytes(253, 12, 143), Bytes(255, 77, 255)},
        {Bytes(137, 88, 225), Bytes(166, 77, 255)}, {Bytes(255, 208, 19), Bytes(255, 115, 115)},
        {Bytes(0, 205, 207), Bytes(0, 205, 207)},   {Bytes(0, 205, 206, 254), Bytes(0, 205, 206, 254)},
    };
    for (const auto& [received, shown] : cases) {
        EXPECT_EQ(ConvertColor(received), shown) << received.r * 255 << " " << received.g * 255;
    }
}

}  // namespace
}  // namespace QBGame
