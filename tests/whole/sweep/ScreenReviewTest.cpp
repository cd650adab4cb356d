#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/platform/Host.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/shell/ScreenReview.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ScreenReviewTest : public Testing::EngineFixture {};

// One fault of each kind on a dark card, beside a text that has none.
TEST_F(ScreenReviewTest, FindsWhatAPersonWouldMind) {
    Engine::Host::SetResolution({540, 1170});
    Build(R"(
name: Screen
RectTransform: {anchor: stretch}
Image: {color: "#101018"}
children:
  - {name: Fine, RectTransform: {anchor: top, size: [900, 120], y: -200}, Text: {text: Easy to read, size: 64}}
  - {name: Dim, RectTransform: {anchor: top, size: [900, 120], y: -400}, Text: {text: Hard to read, size: 64, color: "#4A4A55"}}
  - {name: First, RectTransform: {anchor: top, size: [900, 120], y: -600}, Text: {text: One on, size: 64}}
  - {name: Second, RectTransform: {anchor: top, size: [900, 120], y: -600}, Text: {text: another, size: 64}}
  - name: Box
    RectTransform: {anchor: top, size: [200, 120], y: -800}
    children:
      - {name: Long, RectTransform: {anchor: center, size: [900, 120]}, Text: {text: Far too long for its box, size: 64}}
  - {name: Under, RectTransform: {anchor: top, size: [900, 120], y: -1000}, Text: {text: Beneath a button, size: 64}}
  - {name: Cover, RectTransform: {anchor: top, size: [900, 160], y: -1080}, Image: {color: "#FF00FF"}, Button: {}}
  - {name: Unseen, RectTransform: {anchor: top, size: [900, 120], y: -1400}, Text: {text: Same as the card, size: 64, color: "#101018"}}
  - name: Roomy
    RectTransform: {anchor: top, size: [300, 120], y: -1600}
    children:
      - {name: Spaced, RectTransform: {anchor: stretch}, Text: {text: "Fits                    ", size: 64, align: Left}}
)");
    const std::vector<std::string> faults = Testing::ScreenReview::Of(testing::TempDir() + "/review.png");
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("Dim \"Hard to read\""), HasSubstr("by 2."))));
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("\"One on\" overlaps"), HasSubstr("\"another\""))));
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("\"Far too long for its box\" runs past"), HasSubstr("Box"))));
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("\"Beneath a button\" lies under the control"), HasSubstr("Cover"))));
    EXPECT_THAT(faults, Contains(HasSubstr("\"Same as the card\" shows no ink")));
    EXPECT_THAT(faults, Not(Contains(HasSubstr("Easy to read"))));
    // Blanks have no ink: spaces that hang past the box, as the one at a line's break does, are no fault.
    EXPECT_THAT(faults, Not(Contains(HasSubstr("Fits"))));
}

TEST_F(ScreenReviewTest, AScreenWithNothingButAButtonIsBlank) {
    Engine::Host::SetResolution({540, 1170});
    Build(R"(
name: Screen
RectTransform: {anchor: stretch}
Image: {color: "#101018"}
children:
  - {name: Menu, RectTransform: {anchor: top-left, size: [132, 132], x: 100, y: -100}, Image: {}, Button: {}}
)");
    EXPECT_THAT(Testing::ScreenReview::Of(testing::TempDir() + "/blank.png"),
                Contains(HasSubstr("shows no text and no picture")));
}

}  // namespace
