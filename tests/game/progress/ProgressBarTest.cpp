/*
 * Drives progress bars through their setters, a slider or a linked number, and checks what labels,
 * fills and cursors then show. The bars come from the gallery scene or from a small YAML object
 * built in the test. After a setter the tests run Step(1) before they read a label or a transform;
 * the parts of a double bar are read straight after SetFilling.
 */
#include "game/progress/BasicProgressBar.h"

#include <gmock/gmock.h>

#include "engine/content/terms/Terms.h"
#include "engine/ui/controls/Slider.h"
#include "game/binding/links/LinkableFloat.h"
#include "game/progress/DoubleBasicProgressBar.h"
#include "game/progress/FillingBarTransform.h"
#include "game/terms/ExtensionMethods.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using ProgressBarTest = Testing::EngineFixture;

TEST_F(ProgressBarTest, TheBasicBarShowsThePartOfTheWayThatIsAnimated) {
    OpenGalleryScene("toolbox/ProgressBars");
    EXPECT_EQ(Label("LevelPercent"), "62%");

    const Engine::Ref<BasicProgressBar> bar = Get<BasicProgressBar>("LevelBar");
    // The shown value runs from the previous progress to the new one by the animated part: 0.2 +
    // 0.5 * (0.8 - 0.2) = 0.5.
    bar->SetPreviousProgress(0.2f);
    bar->SetProgress(0.8f);
    bar->SetAnimateProgress(0.5f);
    Step(1);
    EXPECT_EQ(Label("LevelPercent"), "50%");
    EXPECT_FLOAT_EQ(bar->uiLink.TextCursor->Position(), 0.5f);
    EXPECT_FLOAT_EQ(bar->TotalProgress(), 0.5f);

    // Keyed past the end, the animation is held to the way from the previous value to the new one.
    bar->SetAnimateProgress(1.7f);
    Step(1);
    EXPECT_FLOAT_EQ(bar->VisualProgression(), 0.8f);
    EXPECT_FLOAT_EQ(Get<Engine::Transform>("LevelFill")->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(Get<Engine::Transform>("LevelCursor")->LocalPosition().x, 0.8f);

    Get<Engine::Slider>("LevelSlider")->SetValue(0.25f);
    Step(1);
    EXPECT_EQ(Label("LevelPercent"), "25%");
}

TEST_F(ProgressBarTest, TheDoubleBarOvershootsAndWritesNumbersInTheCulture) {
    ASSERT_TRUE(Engine::Terms::SetCurrentLanguage("GERMAN"));
    // The culture is reset after the language changes and before the scene opens, so the labels
    // are written with the German dot between thousands.
    ExtensionMethods::ResetCultureInfo();
    OpenGalleryScene("toolbox/ProgressBars");
    EXPECT_EQ(Label("GainValue"), "585");
    EXPECT_EQ(Label("GainMax"), "2.000");

    const Engine::Ref<UI::DoubleBasicProgressBar> bar = Get<UI::DoubleBasicProgressBar>("GainBar");
    // Unlike the basic bar, this one does not stop at the end of the way. The gain on top of the
    // first 300 is 950 at a factor of 1, so 1.5 gives 1.5 * 950 = 1425 and the label reads 300 +
    // 1425 = 1725.
    bar->SetAnimateProgress(1.5f);
    Step(1);
    EXPECT_EQ(Label("GainValue"), "1.725");
    EXPECT_FLOAT_EQ(bar->FillingProgressBars[1]->Begin(), 300.0f);
    EXPECT_FLOAT_EQ(bar->FillingProgressBars[1]->Filling(), 1425.0f);

    // The length of the bar stays that of its creation; only the text follows.
    bar->SetMaxProgress(5000.0f);
    Step(1);
    EXPECT_EQ(Label("GainMax"), "5.000");
    EXPECT_FLOAT_EQ(bar->FillingProgressBars[0]->Max(), 2000.0f);
}

TEST_F(ProgressBarTest, FillingAPartMovesTheNextOneAndKeepsItsLength) {
    Build(R"(
name: Bar
UI.DoubleBasicProgressBar: {PreviousProgress: 0.2, Progress: 0.6, uiLink: {PreviousFillingBar: ~First, FillingBar: ~Second}}
children:
  - {name: First, FillingBarTransform: {}}
  - {name: Second, FillingBarTransform: {}}
)");
    const Engine::Ref<UI::DoubleBasicProgressBar> bar = Get<UI::DoubleBasicProgressBar>("Bar");
    const Engine::Ref<FillingProgress> second = Get<FillingProgress>("Second");
    EXPECT_FLOAT_EQ(second->Begin(), 0.2f);
    EXPECT_FLOAT_EQ(second->Filling(), 0.4f);
    std::vector<float> totals;
    bar->OnTotalScoreChanged.Subscribe(nullptr, [&totals](float total) { totals.push_back(total); });

    // Part 0 now ends at 0.3, so part 1 begins there and keeps its length of 0.4. Subscribers hear
    // of it twice, both times with the finished total of 0.3 + 0.4 = 0.7.
    bar->SetFilling(0, 0.3f);
    EXPECT_FLOAT_EQ(second->Begin(), 0.3f);
    EXPECT_FLOAT_EQ(second->Filling(), 0.4f);
    EXPECT_THAT(totals, testing::ElementsAre(testing::FloatEq(0.7f), testing::FloatEq(0.7f)));

    // The bar has two parts, so index 5 names none of them; the call is tolerated and still
    // reports one more total.
    bar->SetFilling(5, 1.0f);
    EXPECT_EQ(totals.size(), 3u);
}

TEST_F(ProgressBarTest, APartWithoutARangeStaysAndADirectionIsNormalised) {
    const Engine::Ref<FillingBarTransform> part =
        Engine::GameObject::Create("Part")->AddComponent<FillingBarTransform>();
    part->Scalable = part->GetTransform();
    part->SetEnd(0.5f);
    Step(1);
    EXPECT_EQ(part->GetTransform()->LocalScale(), Engine::Vector3(1.0f));

    // Dirty is cleared by hand to see whether the next setter marks the part again. The comparison
    // is made after normalising: (0, 2, 0) points the same way as (0, 3, 0), so it marks nothing.
    part->Dirty = false;
    part->SetDirection({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(part->Direction(), Engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(part->Dirty);
    part->Dirty = false;
    part->SetDirection({0.0f, 2.0f, 0.0f});
    EXPECT_FALSE(part->Dirty);
    // Too short to be normalised, this vector becomes zero instead of being stretched to length
    // one.
    part->SetDirection({0.0f, 0.000001f, 0.0f});
    EXPECT_EQ(part->Direction(), Engine::Vector3(0.0f));
}

TEST_F(ProgressBarTest, ACursorIsVisibleAboveTheMinimumAndPassedWhenReached) {
    Build(R"(
name: Bar
BasicProgressBar: {Progress: 0.5, uiLink: {FillingBar: ~Fill, TextCursor: ~Mark, ProgressTextUGUI: ~Points}}
children:
  - {name: Fill, FillingBarTransform: {}}
  - name: Mark
    CursorProgress: {animator: .}
    Animator:
      controller: {type: AnimatorController, parameters: [[Visible, Bool], [Passed, Bool]], states: [{name: Idle}]}
  - {name: Points, Text: {}}
)");
    const Engine::Ref<BasicProgressBar> bar = Get<BasicProgressBar>("Bar");
    const Engine::Ref<CursorProgress> mark = Get<CursorProgress>("Mark");
    EXPECT_TRUE(mark->Visible());
    EXPECT_TRUE(mark->Passed());
    EXPECT_EQ(Label("Points"), "P0");  // the default format is no composite one

    bar->TextFormat = "{0} pts";
    // A cursor at the lower end hides while one at the upper end shows. Being passed needs only
    // that the progress reaches the cursor, so it holds at 0 as well.
    bar->SetProgress(0.0f);
    Step(1);
    EXPECT_FALSE(mark->Visible());  // at the minimum
    EXPECT_TRUE(mark->Passed());
    EXPECT_EQ(Label("Points"), "0 pts");

    bar->TextFormat = "%";
    bar->SetProgress(1.0f);
    Step(1);
    EXPECT_TRUE(mark->Visible());  // at the maximum
    EXPECT_EQ(Label("Points"), "100%");

    // Moved beyond the end on its own, it hides at its next redraw.
    mark->SetPosition(2.0f);
    Step(1);
    EXPECT_FALSE(mark->Visible());
}

TEST_F(ProgressBarTest, ALinkedNumberDrivesTheBar) {
    OpenGalleryScene("toolbox/ProgressBars");
    Link::LinkableFloat level;
    level.SetLinks({Get<BasicProgressBar>("LevelBar")});
    level.SetValue(0.9f);
    Step(1);
    EXPECT_EQ(Label("LevelPercent"), "90%");
}

}  // namespace
}  // namespace Quorvel
