/*
 * Checks rectangles and objects that follow a text or a percentage. One test empties and refills a
 * text under a mask and drives the closing by hand, setting the animated value and then stepping
 * the engine so that the mask takes its new height. The others cover a world text that switches
 * its own object off, and a component that pins the anchors of a rectangle along one axis, in two
 * editions.
 */
#include <gtest/gtest.h>

#include "engine/core/reflection/Members.h"
#include "game/rects/LayoutText.h"
#include "game/rects/LayoutTextUGUI.h"
#include "game/rects/RectTransformPercentPosition.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class CollapsingTextTest : public Testing::EngineFixture {
protected:
    // Looks the object up by name on each call, so the scene must already be built and hold an
    // object named Mask.
    Engine::RectTransform* Mask() { return Engine::RectTransform::Of(Find("Mask").Get()); }
};

TEST_F(CollapsingTextTest, MaskClosesAndOpensWithTheText) {
    Build(R"(
RectTransform: {anchor: stretch}
children:
  - name: Mask
    RectTransform: {anchor: top-stretch, height: 40}
    children:
      - name: Line
        RectTransform: {anchor: stretch}
        Text: {text: "Ready", size: 34}
        LayoutTextUGUI: {maskTransform: ~Mask}
)");
    const auto text = Get<LayoutTextUGUI>("Line");
    EXPECT_FLOAT_EQ(Mask()->SizeDelta().y, 40);

    // Emptying the text sets the two ends of the movement, from the open height of 40 to 0; the
    // mask itself moves later, with the animated value.
    text->SetText("");
    EXPECT_FLOAT_EQ(text->OldValue(), 40);
    EXPECT_FLOAT_EQ(text->NewValue(), 0);
    // As a clip keys the field.
    ASSERT_TRUE(Engine::CallMethod(*text, "_Animate", Engine::Boxed::Of(0.25f)));
    // The height is read after a step: 40 + (0 - 40) * 0.25 = 30.
    Step();
    EXPECT_FLOAT_EQ(Mask()->SizeDelta().y, 30) << "a quarter of the way from 40 to 0";

    // Runs the closing to its end, so that the next text starts from a closed mask.
    Engine::CallMethod(*text, "_Animate", Engine::Boxed::Of(1.0f));
    text->SetText("Go");
    // Set with no step in between: this call already finds a text in place, so the movement starts
    // from 40 and not from 0.
    text->SetText("Go again");
    Step();
    EXPECT_FLOAT_EQ(text->OldValue(), 40) << "a second text keeps the mask open";
    EXPECT_FLOAT_EQ(Mask()->SizeDelta().y, 40);
    EXPECT_EQ(Get<Engine::Text>("Line")->GetText(), "Go again");
}

TEST_F(CollapsingTextTest, WorldTextHidesItsObjectWhileEmpty) {
    const auto root = Build("WorldText: {text: Name}\nLayoutText: {}");
    const auto text = root->GetComponent<LayoutText>();
    text->SetText("");
    EXPECT_FALSE(root->ActiveSelf());
    text->SetText("Ada");
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(text->Text(), "Ada");
}

TEST_F(CollapsingTextTest, PercentPositionMovesOneAxisOfTheAnchors) {
    const auto root =
        Build("RectTransform: {anchorMin: [0.1, 0.2], anchorMax: [0.3, 0.4]}\nRectTransformPercentPosition: {}");
    const auto pinned = root->GetComponent<RectTransformPercentPosition>();
    EXPECT_EQ(static_cast<Engine::RectTransform*>(*pinned), nullptr) << "never read, so never taken";
    // Both horizontal anchors go to 0.5, which closes the gap between 0.1 and 0.3, while the
    // vertical ones keep 0.2 and 0.4.
    pinned->SetPercentPosition(0.5f, Engine::RectTransform::Axis::Horizontal);
    const auto rect = Engine::RectTransform::Of(root.Get());
    EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0.5f, 0.2f));
    EXPECT_EQ(rect->AnchorMax(), Engine::Vector2(0.5f, 0.4f));
}

TEST_F(CollapsingTextTest, TheOlderEditionTakesItsRectangleAtCreation) {
    const auto root = Build("RectTransform: {}\nZR2024.RectTransformPercentPosition: {}");
    // The 2024 component is found through the same class as the plain one; its edition tells them
    // apart.
    const auto pinned = root->GetComponent<RectTransformPercentPosition>();
    EXPECT_EQ(pinned->GetEdition(), Engine::Edition::ZR2024);
    // No position has been set before this read, yet the rectangle is there, unlike in the test
    // above.
    EXPECT_EQ(static_cast<Engine::RectTransform*>(*pinned), Engine::RectTransform::Of(root.Get()));
}

}  // namespace
}  // namespace Quorvel
