#include "engine/core/memory/Heap.h"

#include <gmock/gmock.h>

#include <memory>
#include <ostream>
#include <vector>

#include "tests/support/base/BaseFixture.h"

namespace Engine::Heap {

void PrintTo(TrimResult result, std::ostream* output) {
    constexpr const char* c_Names[] = {"NotDue", "NothingGivenBack", "PagesGivenBack"};
    *output << c_Names[static_cast<int>(result)];
}

}  // namespace Engine::Heap

namespace Engine {
namespace {

using Heap::TrimResult;

class HeapTest : public Testing::BaseFixture {};

TEST_F(HeapTest, ASettledTrimWaitsForTheFramesAfterTheLastChangeOfScreenAndComesAgainWhileItStays) {
    Heap::RequestSettledTrim();
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_EQ(Heap::TrimIfRequested(), TrimResult::NotDue) << "frame " << frame;
    }
    // The next screen starts before the first has settled.
    Heap::RequestSettledTrim();
    for (int frame = 1; frame < Heap::c_SettleFrames; ++frame) {
        ASSERT_EQ(Heap::TrimIfRequested(), TrimResult::NotDue) << "frame " << frame;
    }
    // Whether pages go back is the allocator's answer, which the next test reads.
    EXPECT_NE(Heap::TrimIfRequested(), TrimResult::NotDue);

    for (int frame = 1; frame < Heap::c_RepeatFrames; ++frame) {
        ASSERT_EQ(Heap::TrimIfRequested(), TrimResult::NotDue) << "frame " << frame;
    }
    EXPECT_NE(Heap::TrimIfRequested(), TrimResult::NotDue);
    EXPECT_EQ(Heap::TrimIfRequested(), TrimResult::NotDue);
}

// A sanitizer's allocator keeps what is freed, and answers that it gave nothing back.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(HeapTest, ATrimSaysThatItGaveBackThePagesThatTheArenasHeldFree) {
    // Two MB of blocks below the own-mapping size freed in front of one that stays, so that only a trim gives their
    // pages back.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int index = 0; index < 64; ++index) {
        blocks.push_back(std::make_unique<char[]>(32 * 1024));
        blocks.back()[0] = 1;
    }
    const auto kept = std::make_unique<char[]>(64);
    kept[0] = 1;
    blocks.clear();

    Heap::RequestTrim();
    EXPECT_EQ(Heap::TrimIfRequested(), TrimResult::PagesGivenBack);
}
#else
TEST_F(HeapTest, ATrimUnderASanitizerSaysThatNothingWentBack) {
    Heap::RequestTrim();
    EXPECT_EQ(Heap::TrimIfRequested(), TrimResult::NothingGivenBack);
}
#endif

}  // namespace
}  // namespace Engine
