/*
 * Drives the debug panel through simulated taps and typing, and reads back the texts it draws.
 * Taps are given in grid cells, so they must use the grid that is on screen at that moment. The
 * second test leaves the panel out and checks how the presets are remembered.
 */
#include "framework/debug/GUIHelper.h"

#include <gmock/gmock.h>

#include "engine/core/device/Device.h"
#include "engine/ui/debug/Gui.h"
#include "tests/support/engine/EngineFixture.h"

namespace ZADidaz::GUIHelper {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class GUIHelperTest : public Testing::EngineFixture {
protected:
    /// The position is in cells from the top left corner.
    static void TapCell(Engine::Vector2 position, Engine::Vector2 grid) {
        // Cells count downwards and the screen upwards, so y is turned over: 4.5 of 5 rows is 0.9
        // from the top and 0.1 from the bottom.
        const Engine::Vector2 fraction = position / grid;
        TapAt(Engine::Vector2(fraction.x, 1.0f - fraction.y) * Engine::Vector2(Engine::Device::Profile().ScreenSize));
        // The tap takes effect in the frame that follows.
        Step();
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Engine::Gui::Element& element : Engine::Gui::Elements()) {
            texts.push_back(element.Text);
        }
        return texts;
    }
};

TEST_F(GUIHelperTest, ThePanelAnswersOnBothGrids) {
    OpenGalleryScene("framework/DebugPanel");
    TapCell({1.5f, 1.5f}, {3, 5});
    // This lands near the right end of the middle cell, which drives the volume to 1.00.
    TapCell({1.97f, 2.5f}, {3, 5});
    TapCell({1.5f, 3.5f}, {3, 5});
    TapCell({1.5f, 4.5f}, {3, 5});
    Type(" Lys");
    Step();
    EXPECT_THAT(Texts(), IsSupersetOf({"Encores\n1", "Volume\n1.00", "Echo\non", "Singer\nZoé Lys"}));

    // This tap changes the grid to 7 × 12, so later positions are counted in the smaller cells.
    TapCell({2.5f, 4.5f}, {3, 5});
    EXPECT_THAT(Texts(), Contains("7 × 12"));
    TapCell({6.5f, 4.5f}, {7, 12});
    TapCell({1.5f, 5.5f}, {7, 12});
    Type("2");
    Type("a");
    TapCell({2.5f, 7.5f}, {7, 12});
    TapCell({1.5f, 3.5f}, {7, 12});
    EXPECT_THAT(Texts(), IsSupersetOf({"Encores\n72", "Echo\noff"}));
}

TEST_F(GUIHelperTest, RevertingSwapsTheLastTwoPresets) {
    SetItemCount(EItemCount::W07_H12);
    RevertItemCount();
    EXPECT_EQ(ItemCount(), Engine::Vector2(3, 5));
    RevertItemCount();
    // An unhandled value is logged and leaves the 7 × 12 in force.
    SetItemCount(EItemCount{8});
    EXPECT_EQ(ItemCount(), Engine::Vector2(7, 12));
    EXPECT_TRUE(Logged("SetItemCount - Unhandled parameter 8"));
}

}  // namespace
}  // namespace ZADidaz::GUIHelper
