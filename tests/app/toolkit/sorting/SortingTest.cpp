/*
 * Checks how interface elements and particle effects get their place in the drawing order from the
 * canvas above them, from their own settings or from a mix of both. Layer and order are packed
 * into a single number, so expectations go through the same conversion as the code under test. The
 * shared panel sits at layer Tutorial, order 10, and the tests vary the sorter placed on its Item
 * or on an effect moved into it.
 */
#include <gmock/gmock.h>

#include "app/template/camera/CameraController.h"
#include "app/toolkit/sorting/ChangeParticleSystemSortingOrder.h"
#include "app/toolkit/sorting/ChangeUISortingOrder.h"
#include "app/ui/CanvasUtility.h"
#include "engine/graphics/effects/ParticleSystemRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame::UI::Utils {
namespace {

class SortingTest : public Testing::EngineFixture {
protected:
    /// A panel in a canvas that sorts at layer Tutorial, order 10.
    Engine::Ref<Engine::GameObject> Panel(const std::string& sorter) {
        const int packed = CanvasUtility::ConvertSortingLayer(ECanvasSortingLayer::Tutorial, 10);
        // The format call turns doubled braces into single ones, which the description needs. The
        // two plain pairs take the packed order and the sorter, whose own braces are inserted as
        // they are.
        return Build(fmt::format(R"(
name: Layer
RectTransform: {{anchor: stretch}}
Canvas: {{overrideSorting: true, sortingOrder: {}}}
children:
  - {{name: Item, RectTransform: {{}}, {}}}
  - name: Sparks
    RectTransform: {{}}
    children:
      - {{name: A, RectTransform: {{}}, ParticleSystem: {{}}, ParticleSystemRenderer: {{}}}}
      - {{name: B, active: false, RectTransform: {{}}, ParticleSystem: {{}}, ParticleSystemRenderer: {{}}}}
)",
                                 packed, sorter));
    }

    // The description gives Item no canvas, so this lookup also depends on the sorter having added
    // one.
    static int OrderOf(Engine::GameObject* root, const char* path) {
        return root->GetTransform()->Find(path)->GetGameObject()->GetComponent<Engine::Canvas>()->SortingOrder();
    }
};

TEST_F(SortingTest, AFixedPlaceIgnoresTheCanvas) {
    const auto panel = Panel(
        "ChangeUISortingOrder: {inheritSortingLayer: false, inheritSortingOrder: false, "
        "sortingLayer: 2, sortingOrder: 5}");
    Step();
    EXPECT_EQ(OrderOf(panel, "Item"), CanvasUtility::ConvertSortingLayer(ECanvasSortingLayer::Tutorial, 5));
}

TEST_F(SortingTest, ARelativePlaceStaysPutAtEveryCameraChange) {
    const auto panel = Panel("ChangeUISortingOrder: {relativeSortingOrder: 1}");
    Step();
    const int expected = CanvasUtility::ConvertSortingLayer(ECanvasSortingLayer::Tutorial, 11);
    EXPECT_EQ(OrderOf(panel, "Item"), expected);
    // Two changes in a row show that the place is computed from the parent canvas, 10 + 1 = 11.
    // Adding to the item's own last result would drift to 12 and 13.
    Gameplay::CameraController::OnUICameraChanged().Raise(nullptr);
    Gameplay::CameraController::OnUICameraChanged().Raise(nullptr);
    EXPECT_EQ(OrderOf(panel, "Item"), expected);
}

TEST_F(SortingTest, OnlyTheOrderOrOnlyTheLayerIsInherited) {
    const auto layerOnly =
        Panel("ChangeUISortingOrder: {inheritSortingOrder: false, sortingLayer: 0, sortingOrder: 3}");
    const auto orderOnly =
        Panel("ChangeUISortingOrder: {inheritSortingLayer: false, sortingLayer: 1, relativeSortingOrder: 2}");
    Step();
    // The unused setting must have no effect: the declared layer 0 gives way to the canvas's
    // Tutorial, while order 3 is taken as it stands.
    EXPECT_EQ(OrderOf(layerOnly, "Item"), CanvasUtility::ConvertSortingLayer(ECanvasSortingLayer::Tutorial, 3));
    // Here the layer is its own and the order is relative: 10 + 2 = 12.
    EXPECT_EQ(OrderOf(orderOnly, "Item"), CanvasUtility::ConvertSortingLayer(ECanvasSortingLayer::SideMenu, 12));
}

TEST_F(SortingTest, ParticlesOfActiveChildrenDrawAmongTheUI) {
    const auto panel = Panel("ChangeUISortingOrder: {relativeSortingOrder: 1}");
    const auto sparks = panel->GetTransform()->Find("Sparks")->GetGameObject();
    const auto renderer = [&](const char* name) {
        return sparks->GetTransform()->Find(name)->GetGameObject()->GetComponent<Engine::ParticleSystemRenderer>();
    };
    // A marker value that the sorter would not produce, so any write to the inactive renderer
    // shows up.
    renderer("B")->SetSortingOrder(-7);
    const auto effect = Build(R"(
name: Effect
RectTransform: {}
ChangeParticleSystemSortingOrder: {applyOnChildren: true, relativeSortingOrder: 1}
)");
    effect->GetTransform()->SetParent(sparks->GetTransform(), false);
    renderer("A")->GetTransform()->SetParent(effect->GetTransform(), false);
    renderer("B")->GetTransform()->SetParent(effect->GetTransform(), false);
    // Applied by hand after the moves, since the effect was built without a canvas above it and
    // without children. The paths below now lead through Effect for the same reason.
    effect->GetComponent<ChangeParticleSystemSortingOrder>()->ApplySortingLayer();
    EXPECT_EQ(renderer("Effect/A")->SortingOrder(),
              CanvasUtility::ConvertSortingLayer(ECanvasSortingLayer::Tutorial, 11));
    EXPECT_EQ(renderer("Effect/B")->SortingOrder(), -7);
}

}  // namespace
}  // namespace QBGame::UI::Utils
