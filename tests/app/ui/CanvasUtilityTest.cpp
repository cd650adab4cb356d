/*
 * Checks how a canvas layer and an order within it are packed into one engine sorting order, and
 * how that number is split again. Each layer owns 5957 neighbouring values, for orders from -2978
 * to 2978.
 */
#include <gtest/gtest.h>

#include "app/ui/CanvasUtility.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::CanvasUtility;
using QBGame::ECanvasSortingLayer;

class CanvasUtilityTest : public Testing::EngineFixture {};

TEST_F(CanvasUtilityTest, PacksLayersAndOrdersBothWays) {
    struct Case {
        ECanvasSortingLayer layer;
        int order;
        int packed;
    };
    // Two cases meet at a border: Default at 2978 gives -26811 + 2978 = -23833, and SideMenu at
    // -2978 gives the next value, -23832. BlackFader lies nine layers up: -26811 + 9 * 5957 =
    // 26802.
    const Case cases[] = {
        {ECanvasSortingLayer::Default, 0, -26811},      {ECanvasSortingLayer::BlackFader, 0, 26802},
        {ECanvasSortingLayer::ImportantUI, 100, 20945}, {ECanvasSortingLayer::Default, 2978, -23833},
        {ECanvasSortingLayer::SideMenu, -2978, -23832},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(CanvasUtility::ConvertSortingLayer(item.layer, item.order), item.packed);
        // Starts from a value that no case uses, so a call that writes nothing is noticed.
        ECanvasSortingLayer layer = ECanvasSortingLayer::Count;
        int order = 0;
        EXPECT_TRUE(CanvasUtility::TryConvertSortingLayer(item.packed, layer, order));
        EXPECT_EQ(layer, item.layer) << item.packed;
        EXPECT_EQ(order, item.order) << item.packed;
    }
}

TEST_F(CanvasUtilityTest, ClampsWhatLiesOutsideItsRange) {
    ExpectError("Sorting order is limited between -2978 and 2978");
    // The order is cut to 2978 before packing: -14897 + 2978 = -11919.
    EXPECT_EQ(CanvasUtility::ConvertSortingLayer(ECanvasSortingLayer::Tutorial, 5000), -11919);
    ExpectError("engine sortingOrder is limited between -32768 and 32767");
    ECanvasSortingLayer layer = ECanvasSortingLayer::Count;
    int order = 0;
    CanvasUtility::TryConvertSortingLayer(40000, layer, order);
    EXPECT_EQ(CanvasUtility::ConvertSortingLayer(layer, order), 32767);
}

}  // namespace
