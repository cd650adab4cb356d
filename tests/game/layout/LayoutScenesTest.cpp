/*
 * Opens the gallery's layout scenes, taps their buttons and checks the sizes, positions and
 * opacity that result. Animated changes are given time with Wait before they are read, while the
 * row of the manual layouts is measured right after each tap.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/layout/ManualLayout.h"
#include "game/scroll/AutoScrollRect.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// The gallery's scenes of this toolkit, worked through taps as a person would.
class LayoutScenesTest : public Testing::EngineFixture {
protected:
    // Looks the object up by name on each call, so no pointer is kept from one scene or step to
    // the next.
    static Engine::RectTransform* Rect(const char* name) { return Engine::RectTransform::Of(Find(name).Get()); }
};

TEST_F(LayoutScenesTest, PlayRunsTheValuesThereAndBack) {
    OpenGalleryScene("layouts/AnimatedValues");
    Tap("Play");
    Wait(0.3);
    // Read in mid-run, so only the range is checked: the tile must have left 0.45 without having
    // reached 1.
    const float halfway = Get<Engine::CanvasGroup>("Tile")->Alpha();
    EXPECT_GT(halfway, 0.45f);
    EXPECT_LT(halfway, 1.0f);
    Wait(0.5);
    EXPECT_FLOAT_EQ(Get<Engine::CanvasGroup>("Tile")->Alpha(), 1.0f);
    EXPECT_EQ(Rect("Tile")->SizeDelta(), Engine::Vector2(720, 300)) << "the eased size ends exactly, without overshoot";
    // The same button plays the values back, down to the opacity the tile started from.
    Tap("Play");
    Wait(1.0);
    EXPECT_FLOAT_EQ(Get<Engine::CanvasGroup>("Tile")->Alpha(), 0.45f);
}

TEST_F(LayoutScenesTest, RowGrowsAndShrinksWithItsElements) {
    OpenGalleryScene("layouts/ManualLayouts");
    const float width = Rect("Row")->Size().x;
    Tap("Add");
    EXPECT_FLOAT_EQ(Rect("Row")->Size().x, width + 156);
    Tap("Grow");
    // Growing adds 80 to the 156 of the new element, 236 in all.
    EXPECT_FLOAT_EQ(Rect("Row")->Size().x, width + 236);
    Tap("Remove");
    Tap("Remove");
    EXPECT_EQ(Get<ManualLayout>("Row")->SlotCount(), 1);
    EXPECT_FLOAT_EQ(Rect("Widest")->Size().x, 648) << "the panel fits the widest child";
}

TEST_F(LayoutScenesTest, MessageCardClosesAndOpens) {
    OpenGalleryScene("layouts/CollapsingText");
    Tap("Toggle");
    Wait(0.5);
    EXPECT_FLOAT_EQ(Rect("Mask")->SizeDelta().y, 0);
    Tap("Toggle");
    Wait(0.5);
    EXPECT_FLOAT_EQ(Rect("Mask")->SizeDelta().y, 120);
    EXPECT_EQ(Label("Message"), "Your avatar was saved.");
}

TEST_F(LayoutScenesTest, NextBringsEachRowIntoView) {
    OpenGalleryScene("layouts/Scrollers");
    const Engine::Rect view = Rect("View")->GetRect();
    // The first row needs no tap, so seven taps lead to row 8. Each waits for its scroll before
    // the row is measured.
    for (int row = 2; row <= 8; ++row) {
        Tap("Next");
        Wait(0.5);
        const std::string name = "Row" + std::to_string(row);
        // The lower left corner of the row in the view's own space, where it can be compared with
        // the view's lower edge.
        const Engine::Vector3 bottom = Rect("View")->InverseTransformPoint(Rect(name.c_str())->WorldCorners()[0]);
        EXPECT_GE(bottom.y, view.YMin()) << name;
    }
    EXPECT_FALSE(Get<AutoScrollRect>("View")->Scrolling());
    // The list ends at row 8, so this tap scrolls all the way back, which is why it gets a longer
    // limit.
    Tap("Next");
    EXPECT_TRUE(WaitUntil([] { return !Get<AutoScrollRect>("View")->Scrolling(); }, 2.0));
    EXPECT_FLOAT_EQ(Get<AutoScrollRect>("View")->ScrollPosition().y, 0) << "round to the first row";
}

}  // namespace
}  // namespace Quorvel
