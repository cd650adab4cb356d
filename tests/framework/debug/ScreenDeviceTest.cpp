/*
 * Checks screen layout, the conversion between pixels and meters, camera callbacks and the arrows
 * drawn as debug lines. The fixture fixes the screen at 1000 × 500 and makes the camera
 * orthographic, and the expected numbers of the layout, conversion and position tests follow from
 * that.
 */
#include "framework/debug/ScreenDevice.h"

#include "engine/core/device/Device.h"
#include "engine/graphics/rendering/DebugLines.h"
#include "framework/debug/CameraCallbacks.h"
#include "framework/debug/GizmosTools.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/base/VectorMatchers.h"

namespace ZADidaz::EngineGUI::ScreenDevice {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Testing::IsNear;

class ScreenDeviceTest : public Testing::BaseFixture {
protected:
    // The camera member is built before this body runs, so it can be configured here.
    ScreenDeviceTest() {
        Engine::Device::Profile().ScreenSize = {1000, 500};
        m_Camera->SetOrthographic(true);
    }

    Engine::Ref<Engine::Camera> m_Camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
};

TEST_F(ScreenDeviceTest, LaysOutCellsAndReportsThoseThatCannotBe) {
    // The gaps take (2 + 1) * 0.1 = 0.3 of either axis, which leaves 0.35 for a cell. Column 1
    // starts at 0.1 + 0.35 + 0.1 = 0.55, or 550 pixels. The cell spans two rows, so its height is
    // 2 * 0.35 * 500 = 350, without the gap between the rows.
    const Engine::Rect cell = CreateRect({1, 0}, {2, 2}, {0, 0}, {1, 1}, {0.1f, 0.1f}, {1, 2});
    EXPECT_THAT(cell.Position(), IsNear(Vector2(550, 50), 0.01f));
    EXPECT_THAT(cell.Size(), IsNear(Vector2(350, 350), 0.01f));

    // The three faults are a count below one, an index equal to the count, and gaps of 3 * 0.5 =
    // 1.5 in an area of 1. They give an empty rectangle and a message with the vectors that were
    // compared.
    EXPECT_EQ(CreateRect({0, 0}, {0, 2}, {0, 0}, {1, 1}, {0, 0}), Engine::Rect());
    EXPECT_EQ(CreateRect({2, 0}, {2, 2}, {0, 0}, {1, 1}, {0, 0}), Engine::Rect());
    EXPECT_EQ(CreateRect({0, 0}, {2, 1}, {0, 0}, {1, 1}, {0.5f, 0.1f}), Engine::Rect());
    EXPECT_TRUE(Logged("btnCount.y < 1.0f - (0.00, 0.00) / (0.00, 2.00)"));
    EXPECT_TRUE(Logged("btnIdx.y >= btnCount.y - (2.00, 0.00) / (2.00, 2.00)"));
    EXPECT_TRUE(Logged("areaSpaceLost.y >= areaSize.y - (1.50, 0.20) / (1.00, 1.00)"));
}

TEST_F(ScreenDeviceTest, ConvertsUnitsForAnOrthographicCameraOnly) {
    // The view is 10 meters high, so 500 pixels give 50 a meter. With the height of 1000 passed
    // below it is 100 a meter, and 250 pixels make 2.5.
    EXPECT_EQ(MeterToPixel(1.0f, m_Camera), 50.0f);
    EXPECT_EQ(PixelToMeter(250.0f, m_Camera, 1000), 2.5f);
    // Without a camera the vector form answers with ones instead of throwing.
    EXPECT_EQ(MeterToPixel(Vector3(7), nullptr), Vector3(1));
    m_Camera->SetOrthographic(false);
    EXPECT_THROW(PixelToMeter(1.0f, m_Camera), std::invalid_argument);
}

TEST_F(ScreenDeviceTest, BringsAnObjectBackAtItsDepth) {
    Engine::Transform& stray = *Engine::GameObject::Create("Stray")->GetTransform();
    // At twice the width of its height the view reaches 10 meters to either side, so x moves from
    // -14 to -10 while y and z stay.
    stray.SetPosition({-14, 1, 3});
    CheckScreenPosition(stray, *m_Camera);
    EXPECT_THAT(stray.Position(), IsNear(Vector3(-10, 1, 3)));
    SetToCenter(stray, *m_Camera);
    EXPECT_THAT(stray.Position(), IsNear(Vector3(0, 0, 3)));
}

TEST_F(ScreenDeviceTest, CallbacksFollowTheirOwnCamera) {
    std::string calls;
    const auto callbacks = m_Camera->GetGameObject()->AddComponent<CameraCallbacks>();
    callbacks->SetOnPreCullCB([&] { calls += "cull "; });
    callbacks->SetOnPostRenderCB([&] { calls += "done"; });

    // This camera renders first and must leave the text empty.
    Engine::GameObject::Create("Other")->AddComponent<Engine::Camera>()->Render();
    m_Camera->Render();
    EXPECT_EQ(calls, "cull done");
}

TEST_F(ScreenDeviceTest, ArrowsArePulledInByAMarginThatFits) {
    // A margin of 1 shortens the arrow to the stretch from 1 to 9. Two margins of 6 exceed the
    // length of 10, so the wide arrow keeps its full length.
    GizmosTools::DrawArrow(1.0f, {0, 0, 0}, {10, 0, 0});
    GizmosTools::DrawWideArrow(6.0f, {0, 0, 0}, {10, 0, 0}, 2.0f);

    std::vector<std::pair<Vector3, Vector3>> lines;
    for (const Engine::DebugLines::Line& line : Engine::DebugLines::Lines()) {
        lines.emplace_back(line.From, line.To);
    }
    const decltype(lines) expected = {{{1, 0, 0}, {9, 0, 0}},  {{9, 0, 0}, {8, 0, 1}},   {{9, 0, 0}, {8, 0, -1}},
                                      {{0, 0, 2}, {8, 0, 2}},  {{0, 0, -2}, {8, 0, -2}}, {{10, 0, 0}, {8, 0, 2}},
                                      {{10, 0, 0}, {8, 0, -2}}};
    // The order of drawing does not matter, just the set of seven lines.
    EXPECT_THAT(lines, testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace ZADidaz::EngineGUI::ScreenDevice
