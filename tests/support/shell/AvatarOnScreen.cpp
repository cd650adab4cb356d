/*
 * Checks an avatar on screen: some bone must move while the driver waits, and a swipe must turn
 * the body, let it spin on and show in the picture before the body returns to rest. The body is
 * measured with `TurnOf`, the picture with `PictureSummary`.
 */
#include "tests/support/shell/AvatarOnScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/shell/PictureSummary.h"
#include "tools/driver/Driver.h"

namespace Testing {

float TurnOf(const Engine::Transform& transform) {
    // The w of a unit quaternion is the cosine of half the turn: 0.7071 gives 90 degrees. The sign
    // is dropped since q and -q are the same turn, and the cap keeps a w rounded above 1 from
    // making `acos` return NaN.
    const float w = std::min(1.0f, std::abs(transform.LocalRotation().w));
    return 2.0f * std::acos(w) * 180.0f / 3.14159265f;
}

void ExpectTheSkeletonMovesByItself(const std::vector<Engine::Ref<Engine::Transform>>& bones) {
    std::vector<Engine::Vector3> before;
    for (const Engine::Ref<Engine::Transform>& bone : bones) {
        before.push_back(bone->Position());
    }
    Driver::Wait(0.4);
    bool moved = false;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        moved = moved || glm::distance(before[i], bones[i]->Position()) > 1e-4f;
    }
    EXPECT_TRUE(moved) << "the idle animation moves the skeleton";
}

void ExpectADragTurnsTheAvatar(Engine::Transform& body, std::string_view area, std::string_view picture) {
    const PictureSummary before = PictureSummary::Of(picture);
    EXPECT_GT(before.DrawnShare(), 0.08) << "the avatar fills a good part of the picture";
    EXPECT_GT(before.colours, 150u) << "a lit, textured body, not a flat shape";

    Driver::Swipe(area, Engine::Vector2(-420.0f, 0.0f), 0.3);
    const float turned = TurnOf(body);
    EXPECT_GT(turned, 8.0f) << "the drag turns the avatar";
    Driver::Step(3);
    EXPECT_GT(TurnOf(body), turned + 0.5f) << "it spins on after the finger lifts";
    const PictureSummary after = PictureSummary::Of(picture);
    EXPECT_GT(PictureSummary::Difference(before, after), 0.01) << "the picture shows the turn";
    EXPECT_TRUE(Driver::WaitUntil([&body] { return TurnOf(body) < 1.0f; }, 8.0)) << "it turns back to rest";
}

}  // namespace Testing
