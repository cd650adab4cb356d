/*
 * Checks small UI helpers one by one: colours, a conditional assignment, text visibility, render
 * textures sized from an image, a rectangle that follows another, and a button driven by its
 * animator. Components are either built from YAML and fetched by object name, or added to an
 * inactive object whose fields are filled before it is activated. Steps and waits then give them
 * the frames in which they react.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/RectTransform.h"
#include "game/jobs/OperatorIfAssign.h"
#include "game/uihelpers/ButtonQv.h"
#include "game/uihelpers/ColorUtils.h"
#include "game/uihelpers/EnableByText.h"
#include "game/uihelpers/RectTransformSlave.h"
#include "game/uihelpers/RenderTextureDynamicResolution.h"
#include "game/uihelpers/RenderTextureDynamicResolutionDisabler.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using SmallComponentsTest = Testing::EngineFixture;
using DataAssets::Variables::EngineObjectVariable;
using DataAssets::Variables::StringOnChangeVariable;

TEST(ColorUtilsTest, ReplacesTheAlphaAndNamesFourteenColours) {
    const Engine::Color orange = ColorUtils::Named().at("orange");
    // A bool chooses between fully transparent (true) and opaque (false), while a float is the
    // alpha itself, so the type of the argument decides which meaning applies.
    EXPECT_EQ(ColorUtils::GetColorWithAlpha(orange, true), Engine::Color(1.0f, 0.65f, 0.0f, 0.0f));
    EXPECT_EQ(ColorUtils::GetColorWithAlpha(orange, false).a, 1.0f);
    EXPECT_EQ(ColorUtils::GetColorWithAlpha(orange, 0.25f).a, 0.25f);
    EXPECT_EQ(ColorUtils::Named().size(), 14u);
}

TEST_F(SmallComponentsTest, AnAssignmentHappensOnlyUnderItsCondition) {
    const auto target = Engine::DataAsset::CreateInstance<EngineObjectVariable>();
    const auto picked = Engine::DataAsset::CreateInstance<EngineObjectVariable>();
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Assign");
    // Kept inactive while the fields are filled, so that activation already meets the false
    // condition and leaves the target empty.
    object->SetActive(false);
    const auto job = object->AddComponent<OperatorIfAssign>();
    job->condition.SetValue(false);
    job->engineObject.SetValue(Engine::Ref<Engine::Object>(picked));
    job->linkable.SetLinks({target});
    object->SetActive(true);
    EXPECT_FALSE(target->Value());

    // Do reads the condition when it is called, so the change needs no new activation.
    job->condition.SetValue(true);
    job->Do();
    EXPECT_EQ(target->Value().Get(), picked.Get());
}

TEST_F(SmallComponentsTest, TextShowsOnlyWhenThereIsSome) {
    Build(R"(
name: Hint
EnableByText: {Animator: ., stringVariable: {type: StringOnChangeVariable}}
Animator:
  controller: {type: AnimatorController, parameters: [[Visible, Bool]], states: [{name: Idle}]}
)");
    const auto hint = Get<Inputs::EnableByText>("Hint");
    const auto animator = Get<Engine::Animator>("Hint");
    // A single space counts as text, while an empty string and a missing value both hide the hint.
    // The expected results alternate, so each case has to flip the flag that the case before left
    // behind.
    const std::vector<std::pair<std::optional<std::string>, bool>> cases{
        {"a", true}, {"", false}, {" ", true}, {std::nullopt, false}};
    for (const auto& [text, shown] : cases) {
        hint->stringVariable->SetValue(text);
        hint->OnText();
        EXPECT_EQ(animator->GetBool("Visible"), shown) << text.value_or("(none)");
    }
}

TEST_F(SmallComponentsTest, ATextureTakesTheWholeUnitsOfItsImage) {
    Build(R"(
name: View
RectTransform: {size: [199.9, 80.6]}
RawImage: {}
RenderTextureDynamicResolution: {rawImage: .}
)");
    const auto view = Get<RenderTextureDynamicResolution>("View");
    const auto texture = Engine::RenderTexture::Create(16, 16);
    Get<Engine::RawImage>("View")->SetTexture(texture);
    // The image got its texture after the component was built. Switching off and on runs the
    // enabling again, which takes the texture from the image and sizes it.
    view->SetEnabled(false);
    view->SetEnabled(true);
    EXPECT_EQ(view->renderTexture.Get(), texture.Get());
    // Fractions are cut off and not rounded: 199.9 gives 199 and 80.6 gives 80.
    EXPECT_EQ(view->pxWidth, 199);
    EXPECT_EQ(texture->Width(), 199);
    EXPECT_EQ(texture->Height(), 80);

    Get<Engine::RectTransform>("View")->SetSizeDelta({300.0f, 80.0f});
    // A later change of size is taken up within a frame, without enabling again.
    Step(1);
    EXPECT_EQ(texture->Width(), 300);
}

TEST_F(SmallComponentsTest, TheDisablerWaitsBeforeItSwitchesOff) {
    const auto list = Engine::DataAsset::CreateInstance<DataAssets::Collections::RenderTextureDynamicResolutionList>();
    const auto flag = Engine::DataAsset::CreateInstance<DataAssets::Variables::BooleanVariable>();
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Disabler");
    // Inactive until the list, the delay and the linked flag are in place, since activation
    // already writes the flag.
    object->SetActive(false);
    const auto disabler = object->AddComponent<RenderTextureDynamicResolutionDisabler>();
    disabler->resolutionList = list;
    disabler->DelayedTimeDesabling.SetValue(0.09f);
    disabler->IsNotEmpty.SetLinks({flag});
    list->Add(nullptr);  // the list counts entries, as its components fill it
    object->SetActive(true);
    EXPECT_TRUE(flag->Value());

    list->RemoveAt(0);
    Step(5);  // 0.083 s
    EXPECT_TRUE(flag->Value());
    // An entry that returns during the wait sets the timer back to zero. If it did not, the five
    // frames before and the five after would add up to 0.167 s, and the flag would already be off
    // at the next check.
    list->Add(nullptr);
    Step(1);
    EXPECT_EQ(disabler->Timer(), 0.0f);
    list->RemoveAt(0);
    Step(5);
    EXPECT_TRUE(flag->Value());
    Step(1);  // 0.1 s > 0.09 s
    EXPECT_FALSE(flag->Value());
}

TEST_F(SmallComponentsTest, AFollowerUnderAScaledParentTakesTheMastersWorldScale) {
    Build(R"(
name: Stage
RectTransform: {size: [1000, 1000]}
children:
  - name: Big
    RectTransform: {size: [400, 400], scale: [2, 2, 1]}
    children:
      - name: Follower
        RectTransform: {size: [10, 10]}
        UI.RectTransformSlave: {master: ~Master}
  - name: Plain
    RectTransform: {size: [400, 400], pos: [200, 0]}
    children:
      - {name: Master, RectTransform: {size: [120, 60], pos: [30, 40], pivot: [0, 1]}}
)");
    Step(1);
    const auto follower = Get<Engine::RectTransform>("Follower");
    const auto master = Get<Engine::RectTransform>("Master");
    // The follower's parent doubles its size and the master's world scale is 1, so the follower
    // needs a local scale of 0.5. Its width then stays at the master's 120 in its own units.
    EXPECT_FLOAT_EQ(follower->LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(follower->GetRect().width, 120.0f);
    EXPECT_EQ(follower->Pivot(), master->Pivot());
    // A position is that of the pivot, so the two can be compared only because the follower has
    // taken over the master's pivot too.
    EXPECT_NEAR(follower->Position().x, master->Position().x, 1e-3f);
    EXPECT_NEAR(follower->LossyScale().x, master->LossyScale().x, 1e-5f);
}

TEST_F(SmallComponentsTest, AButtonWithoutAPressedStateIsLeftUnwired) {
    Build(R"(
name: Press
Button: {}
UI.ButtonQv: {animator: .}
Animator:
  controller: {type: AnimatorController, states: [{name: Idle}]}
)");
    // Has to be announced before InitQv, which logs the error. The Button is still found
    // afterwards, so just the animator side stays unwired.
    ExpectError("No ButtonPressedSmb on this ButtonQv");
    const auto button = Get<UI::ButtonQv>("Press");
    button->InitQv();
    EXPECT_EQ(button->Button().Get(), Get<Engine::Button>("Press").Get());
    // Listening to a state that the animator lacks is refused, not a crash.
    EXPECT_THROW(button->AddListener([] {}), Engine::NullReferenceError);
    EXPECT_THROW(button->AddHoverListener([] {}), Engine::NullReferenceError);
}

TEST_F(SmallComponentsTest, AButtonClicksWhenItsPressedStateIsLeft) {
    // Hover and Down carry the behaviours that the button listens to. The transitions take no
    // time, and Down is left by its exit time without a trigger, so a press ends by itself.
    Build(R"(
name: Press
Button: {}
UI.ButtonQv: {animator: .}
Animator:
  controller:
    type: AnimatorController
    parameters: [[Pressed, Trigger], [Hovered, Trigger]]
    states:
      - name: Idle
        transitions: [{to: Hover, when: [Hovered], duration: 0}, {to: Down, when: [Pressed], duration: 0}]
      - {name: Hover, behaviours: [{type: ButtonHoveredSmb}], transitions: [{to: Down, when: [Pressed], duration: 0}]}
      - {name: Down, behaviours: [{type: ButtonPressedSmb}], transitions: [{to: Idle, exitTime: 0.1, duration: 0}]}
)");
    const auto button = Get<UI::ButtonQv>("Press");
    const auto animator = Get<Engine::Animator>("Press");
    // A listener added before the button is initialised hears the press too, until InitQv drops it.
    int early = 0;
    button->AddListener([&early] { ++early; });
    animator->SetTrigger("Pressed");
    // Long enough to enter Down and leave it again. The click belongs to the leaving, so a shorter
    // wait could miss it.
    Wait(0.5);
    EXPECT_EQ(early, 1);
    button->InitQv();
    std::vector<std::string> calls;
    button->AddListener([&calls] { calls.push_back("click"); });
    button->AddHoverListener([&calls] { calls.push_back("hover"); });
    animator->SetTrigger("Hovered");
    Step(2);
    animator->SetTrigger("Pressed");
    // Two steps are enough to enter Down but not to leave it, so the list holds just the hover so
    // far.
    Step(2);
    EXPECT_THAT(calls, testing::ElementsAre("hover"));
    Wait(0.5);
    EXPECT_THAT(calls, testing::ElementsAre("hover", "click"));

    // Initialising again drops the listeners.
    button->InitQv();
    animator->SetTrigger("Pressed");
    Wait(0.5);
    // The animator still goes through Down, but the list keeps its two entries from before.
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace Quorvel
