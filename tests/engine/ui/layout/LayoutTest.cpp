/*
 * Lays out small trees of groups, fitters and text and compares the children's places and the
 * parents' sizes with worked values. Places turns a parent's children into one string, so a whole
 * layout is compared at once. CountingFitter counts layout passes, which shows that a change costs
 * one rebuild and an idle frame none.
 */
#include <fmt/format.h>

#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

class CountingFitter : public ContentSizeFitter {
public:
    // Does the normal fitting first, then counts it, so the counter never alters the result.
    void SetLayoutVertical() override {
        ContentSizeFitter::SetLayoutVertical();
        ++Passes;
    }

    int Passes = 0;
};

class LayoutTest : public Testing::EngineFixture {
protected:
    /// "left,top widthxheight" of each child, from the parent's top left corner.
    static std::string Places(const GameObject& parent) {
        const Rect outer = RectTransformUtility::ScreenRect(*RectTransform::Of(&parent));
        std::vector<std::string> places;
        for (const Transform* child : parent.GetTransform()->Children()) {
            const Rect box = RectTransformUtility::ScreenRect(*RectTransform::Of(child));
            // Screen rectangles count y from the bottom, so the distance from the top is the
            // difference between the two upper edges. It is negative for a child that sticks out
            // above its parent. Rounding hides small float errors.
            places.push_back(fmt::format("{},{} {}x{}", std::lround(box.x - outer.x),
                                         std::lround(outer.YMax() - box.YMax()), std::lround(box.width),
                                         std::lround(box.height)));
        }
        return fmt::format("{}", fmt::join(places, " | "));
    }
};

TEST_F(LayoutTest, GroupsAndFittersPlaceTheirChildren) {
    // The parent is 600 by 300. In the first case the flexible child takes what is left: 600 - 130
    // - 20 = 450. In the third, the widths want 1000 with a minimum of 200; the 400 to spare
    // covers half of the missing 800, giving 200 + 200 = 400 and 0 + 200 = 200. Three grid columns
    // with two gaps of 30 are (600 - 60) / 3 = 180 wide.
    const struct {
        const char* Group;
        const char* First;
        const char* Second;
        const char* Expected;
    } cases[] = {
        {"HorizontalLayoutGroup: {padding: 20, spacing: 10}", "Image: {}", "LayoutElement: {flexibleWidth: 1}",
         "20,100 100x100 | 130,100 450x100"},
        {"HorizontalLayoutGroup: {align: BottomRight, reverse: true}", "LayoutElement: {width: 50}", "Image: {}",
         "550,200 50x100 | 450,200 100x100"},
        {"HorizontalLayoutGroup: {expandHeight: true}", "LayoutElement: {minWidth: 200, preferredWidth: 600}",
         "LayoutElement: {preferredWidth: 400}", "0,0 400x300 | 400,0 200x300"},
        {"HorizontalLayoutGroup: {controlWidth: false, expandWidth: true, align: Top}", "LayoutElement: {width: 9}",
         "Image: {}", "100,0 100x100 | 400,0 100x100"},
        {"VerticalLayoutGroup: {spacing: 10}", "Image: {}", "LayoutElement: {width: 200, height: 50}",
         "0,0 600x100 | 200,110 200x50"},
        {"VerticalLayoutGroup: {}", "LayoutElement: {ignoreLayout: true}",
         "LayoutElement: {height: 90}, LayoutElement#2: {height: 40, priority: 2}", "250,100 100x100 | 0,0 600x40"},
        {"GridLayoutGroup: {columns: 3, spacing: [30, 0]}", "Image: {}", "Image: {}", "0,0 180x180 | 210,0 180x180"},
        {"GridLayoutGroup: {cellSize: [400, 80], spacing: [0, 20]}", "Image: {}", "Image: {}",
         "100,0 400x80 | 100,100 400x80"},
        {"GridLayoutGroup: {rows: 2, cellSize: [50, 50], align: TopLeft}", "Image: {}", "Image: {}",
         "0,0 50x50 | 0,50 50x50"},
        {"Image: {}", "AspectRatioFitter: {mode: FitInParent}", "AspectRatioFitter: {mode: EnvelopeParent}",
         "150,0 300x300 | 0,-150 600x600"},
        {"Image: {}", "AspectRatioFitter: {mode: WidthControlsHeight, ratio: 2}",
         "AspectRatioFitter: {mode: HeightControlsWidth, ratio: 2}", "250,125 100x50 | 200,100 200x100"},
    };
    for (const auto& [group, first, second, expected] : cases) {
        const std::string yaml =
            fmt::format("{{RectTransform: {{size: [600, 300]}}, {}, children: [{{name: A, {}}}, {{name: B, {}}}]}}",
                        group, first, second);
        EXPECT_EQ(Places(*Build(yaml)), expected) << yaml;
    }
}

TEST_F(LayoutTest, EveryKindOfChangeRebuildsOnceAndIdleFramesNever) {
    const Ref<GameObject> list = Build(R"(
RectTransform: {size: [400, 0]}
VerticalLayoutGroup: {}
children:
  - {name: Plain}
  - name: Inner
    VerticalLayoutGroup: {}
    children: [{name: Sized, LayoutElement: {height: 50}}]
)");
    const Ref<CountingFitter> fitter = list->AddComponent<CountingFitter>();
    const Ref<RectTransform> plain = Get<RectTransform>("Plain");
    // The first Step applies the change and the next five are idle. Exactly one pass may be
    // counted over all six frames, and the exchange resets the counter for the next change.
    const auto expectHeight = [&](float height) {
        Step();
        EXPECT_EQ(RectTransform::Of(list.Get())->Size().y, height);
        Step(5);
        EXPECT_EQ(std::exchange(fitter->Passes, 0), 1) << height;
    };
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Plain has the default height of 100 and Inner wraps the 50 of Sized. The later heights
    // follow from the same sum: 100 + 70, 10 + 70, 70 alone, 70 + 100 for Added, and 100 once
    // Inner is empty.
    expectHeight(150);
    Get<LayoutElement>("Sized")->SetFixedHeight(70);
    expectHeight(170);
    plain->SetSizeDelta({400, 10});
    expectHeight(80);
    plain->GetGameObject()->SetActive(false);
    expectHeight(70);
    GameObject::Create("Added", list->GetTransform());
    expectHeight(170);
    // The change comes from two levels down: Inner loses its child, and the outer list has to
    // shrink as well.
    Destroy(Find("Sized"));
    expectHeight(100);
}

TEST_F(LayoutTest, AForcedRebuildGivesWrappedTextItsHeightAtOnce) {
    Build(R"(
name: Card
RectTransform: {size: [300, 0]}
VerticalLayoutGroup: {padding: 10}
ContentSizeFitter: {vertical: PreferredSize}
children: [{name: Words, Text: {text: la, size: 40}}]
)");
    const Ref<RectTransform> card = Get<RectTransform>("Card");
    // The single short word gives the height of one line, once the padding of 10 above and below
    // is taken off.
    const float line = card->Size().y - 20.0f;
    Get<Text>("Words")->SetText("lalalala lalalala lalalala lalalala lalalala lalalala");
    // No Step follows, so the new line count and the card's height must both be ready when this
    // call returns.
    LayoutRebuilder::ForceRebuildLayoutImmediate(card);
    const int lines = Get<Text>("Words")->Layout().LineCount();
    EXPECT_GE(lines, 3);
    // Half a line of tolerance allows for spacing between lines but would still reveal a missing
    // line.
    EXPECT_NEAR(card->Size().y, 20.0f + lines * line, line * 0.5f);
}

}  // namespace
}  // namespace Engine
