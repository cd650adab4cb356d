#include "engine/core/memory/Heap.h"

#include <gmock/gmock.h>

#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

class HeapTest : public Testing::BaseFixture {};

TEST_F(HeapTest, ASettledTrimWaitsForTheFramesAfterTheLastChangeOfScreenAndComesAgainWhileItStays) {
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

    for (int frame = 1; frame < Heap::c_RepeatFrames; ++frame) {
        ASSERT_FALSE(Heap::TrimIfRequested()) << "frame " << frame;
    }
    EXPECT_TRUE(Heap::TrimIfRequested());
}

}  // namespace
}  // namespace Engine
