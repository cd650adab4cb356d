/*
 * Checks how rows and columns compute their slots and when elements are moved into them. Make
 * builds a layout with three elements of known size, the test adds slots or elements, and
 * positions are compared in the layout's own space, where y runs downwards as negative numbers.
 * Slot rectangles are kept between calls, so a changed size or a removed slot shows in the others
 * only after a rebuild.
 */
#include <gtest/gtest.h>

#include "game/layout/HorizontalManualLayout.h"
#include "game/layout/VerticalManualLayout.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class ManualLayoutTest : public Testing::EngineFixture {
protected:
    /// A layout at the top left of the screen with elements A, B and C of the given sizes.
    ManualLayout& Make(const std::string& kind, const std::string& settings) {
        // The kind and its settings are spliced in as a component of the root, so one description
        // serves rows and columns. Holder lies apart from the elements, as a different parent to
        // move one to.
        const Engine::Ref<Engine::GameObject> root = Build(R"(
RectTransform: {anchor: top-left, size: [0, 0]}
)" + kind + ": " + settings + R"(
children:
  - {name: A, RectTransform: {size: [20, 10]}, ManualLayoutElement: {}}
  - {name: B, RectTransform: {size: [30, 20]}, ManualLayoutElement: {}}
  - {name: C, RectTransform: {size: [15, 15]}, ManualLayoutElement: {}}
  - {name: Holder, RectTransform: {anchor: top-left, pos: [300, -300]}}
)");
        return *root->GetComponent<ManualLayout>();
    }

    ManualLayoutElement* Element(const char* name) { return Get<ManualLayoutElement>(name).Get(); }

    /// The element's top left corner in the layout's space.
    static Engine::Vector2 TopLeft(ManualLayoutElement* element) {
        // The rectangle is relative to the pivot, so adding the local position gives the same
        // corner wherever the pivot is.
        const Engine::Rect rect = element->RectTransform()->GetRect();
        const Engine::Vector3 corner = element->RectTransform()->LocalPosition();
        return {corner.x + rect.XMin(), corner.y + rect.YMax()};
    }
};

TEST_F(ManualLayoutTest, RowsAndColumnsPlaceSlotsFromPaddingAndSpacing) {
    ManualLayout& row = Make("HorizontalManualLayout",
                             "{padding: {left: 10, right: 6, top: 5}, spacing: 4, fitContentAxis: Horizontal}");
    row.AddSlot({20, 10}, false);
    row.AddSlot({30, 10}, true);
    EXPECT_FLOAT_EQ(row.SlotAt(0).rect.x, 10);
    // Padding 10, the first width 20 and spacing 4 give 34. The second width 30 and the right
    // padding 6 bring the row to 70.
    EXPECT_FLOAT_EQ(row.SlotAt(1).rect.x, 34);
    EXPECT_FLOAT_EQ(row.SlotAt(1).rect.y, -5);
    EXPECT_FLOAT_EQ(row.Size().x, 70);

    ManualLayout& column =
        Make("VerticalManualLayout", "{padding: {top: 5, bottom: 3}, spacing: 2, fitContentAxis: Vertical}");
    column.AddSlot({10, 10}, false);
    column.AddSlot({10, 20}, true);
    EXPECT_FLOAT_EQ(column.SlotAt(0).rect.y, -5);
    // Top padding 5, height 10 and spacing 2 give 17, counted downwards. Height 20 and bottom
    // padding 3 bring the column to 40.
    EXPECT_FLOAT_EQ(column.SlotAt(1).rect.y, -17);
    EXPECT_FLOAT_EQ(column.Size().y, 40);
}

TEST_F(ManualLayoutTest, ElementsLandInTheirSlotsWhateverTheirPivot) {
    ManualLayout& row = Make("HorizontalManualLayout", "{padding: {left: 10, top: 5}, spacing: 4}");
    // Moves the pivot to the lower left corner; placing by pivot instead of by corner would put B
    // in the wrong spot.
    Element("B")->RectTransform()->SetPivot({0.0f, 0.0f});
    row.SetDefaultElements({Element("A"), nullptr, Element("B")});
    row.InitDefaultElements();
    ASSERT_EQ(row.SlotCount(), 2) << "a missing entry leaves no gap";
    EXPECT_EQ(TopLeft(Element("A")), Engine::Vector2(10, -5));
    EXPECT_EQ(TopLeft(Element("B")), Engine::Vector2(34, -5));
}

TEST_F(ManualLayoutTest, SlotsMoveOnlyWhenRebuilt) {
    ManualLayout& column = Make("VerticalManualLayout", "{spacing: 5, fitContentAxis: Both}");
    column.SetDefaultElements({Element("A"), Element("B"), Element("C")});
    column.InitDefaultElements();
    // A's 10 and B's 20 with a spacing of 5 after each put C at 40.
    EXPECT_EQ(TopLeft(Element("C")), Engine::Vector2(0, -40));

    column.RemoveSlot(0, false);
    // B has moved up to index 0 but still has the place it got below A, 10 plus 5.
    EXPECT_FLOAT_EQ(column.SlotAt(0).rect.y, -15) << "the others keep their rectangles";
    // Two slots are left, so 2 is one past the end. Both bad indices throw and leave the count as
    // it was.
    EXPECT_THROW(column.RemoveSlot(2, false), std::out_of_range);
    EXPECT_THROW(column.SetElement(-1, nullptr), std::out_of_range);
    EXPECT_EQ(column.SlotCount(), 2);
    Element("B")->RectTransform()->SetSizeDelta({30, 50});
    EXPECT_EQ(TopLeft(Element("C")), Engine::Vector2(0, -40));

    column.Rebuild();
    EXPECT_EQ(TopLeft(Element("B")), Engine::Vector2(0, 0));
    // B now starts at the top and is 50 high, so C follows at 55 and the column ends at 70. Its
    // width of 30 is that of the wider element, B.
    EXPECT_EQ(TopLeft(Element("C")), Engine::Vector2(0, -55));
    EXPECT_EQ(column.Size(), Engine::Vector2(30, 70));

    column.RemoveElement(Element("B"), true);
    EXPECT_EQ(column.SlotCount(), 1);
    EXPECT_TRUE(Find("B")) << "the element itself is left alone";

    column.Clear();
    EXPECT_EQ(column.Size(), Engine::Vector2(0, 0));
    EXPECT_EQ(column.RectTransform()->Size(), Engine::Vector2(0, 0));
}

TEST_F(ManualLayoutTest, AnElementFromElsewhereKeepsItsPlaceUntilTheNextRebuild) {
    ManualLayout& row = Make("HorizontalManualLayout", "{spacing: 4}");
    // C is moved away first, so that SetElement has to bring it in from another parent.
    Element("C")->RectTransform()->SetParent(Find("Holder")->GetTransform());
    row.SetElementsParent(true, false, nullptr);
    row.AddSlot({15, 15}, false);
    row.AddSlot({15, 15}, false);
    row.SetElement(1, Element("C"));
    const Engine::Vector3 placed = Element("C")->RectTransform()->Position();

    // C becomes a child of the row at the position of its slot, although it has not been moved on
    // screen yet.
    EXPECT_EQ(Element("C")->RectTransform()->ParentOrNull(), row.GetTransform());
    EXPECT_EQ(Element("C")->RectTransform()->SiblingIndex(), 1);
    EXPECT_NE(TopLeft(Element("C")), Engine::Vector2(19, 0)) << "it stays where it was put in its old parent";
    row.Rebuild();
    // Slot 1 begins after the first width of 15 and the spacing of 4, at 19. Only the rebuild
    // takes C there.
    EXPECT_EQ(TopLeft(Element("C")), Engine::Vector2(19, 0));
    EXPECT_NE(Element("C")->RectTransform()->Position(), placed);
}

}  // namespace
}  // namespace Quorvel
