#include "engine/core/memory/Heap.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

class HeapTest : public Testing::BaseFixture {};

/// Frees two MB of blocks below the own-mapping size in front of one that stays, so that the arena holds free pages
/// that only a trim gives back.
std::unique_ptr<char[]> LeaveFreePages() {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int index = 0; index < 64; ++index) {
        blocks.push_back(std::make_unique<char[]>(32 * 1024));
        blocks.back()[0] = 1;
    }
    auto kept = std::make_unique<char[]>(64);
    kept[0] = 1;
    return kept;
}

TEST_F(HeapTest, ASettledTrimWaitsForTheFramesAfterTheLastChangeOfScreenAndComesAgainWhileItStays) {
    const auto kept = LeaveFreePages();
    Heap::RequestSettledTrim();
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_FALSE(Heap::TrimIfRequested()) << "frame " << frame;
    }
    // The next screen starts before the first has settled.
    Heap::RequestSettledTrim();
    for (int frame = 1; frame < Heap::c_SettleFrames; ++frame) {
        ASSERT_FALSE(Heap::TrimIfRequested()) << "frame " << frame;
    }
    EXPECT_TRUE(Heap::TrimIfRequested());

    const auto keptLater = LeaveFreePages();
    for (int frame = 1; frame < Heap::c_RepeatFrames; ++frame) {
        ASSERT_FALSE(Heap::TrimIfRequested()) << "frame " << frame;
    }
    EXPECT_TRUE(Heap::TrimIfRequested());
}

}  // namespace
}  // namespace Engine
