/*
 * Drives buttons, tabs, sliders and input fields through simulated taps, drags and keys, then
 * checks what they show and which events they raise. Handlers append to local vectors, so the
 * order and number of notifications are checked along with the final state. The TextEditor tests
 * need no engine and call the editing rules directly.
 */
#include <gmock/gmock.h>

#include "engine/graphics/textures/Sprite.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public Testing::EngineFixture {};

// Stands in for an animator by keeping the names of the triggers it is sent, in order.
class TriggerRecorder : public Behaviour {
public:
    static void Describe(TypeBuilder<TriggerRecorder>& type) {
        // Nothing else in the test links the recorder to the button, so SetTrigger has to be
        // reachable by this registered name.
        type.Method("SetTrigger", &TriggerRecorder::SetTrigger);
    }
    void SetTrigger(const std::string& name) { Triggers.push_back(name); }

    std::vector<std::string> Triggers;
};

TEST_F(ControlsTest, EachTransitionShowsAPressAndATapLeavesNoMark) {
    const Ref<Selectable> button = Build("{name: Pad, Image: {}, Button: {}}")->GetComponent<Selectable>();
    const Ref<Image> image = Get<Image>("Pad");
    Press("Pad");
    Wait(0.2);
    // The comparison is exact, so the change of tint has to be finished within the 0.2 seconds
    // waited.
    EXPECT_EQ(image->Tint(), button->Colors().pressed);
    Release();
    Wait(0.2);
    EXPECT_EQ(image->Tint(), Color::White());
    PressKey(KeyCode::UpArrow);
    Wait(0.2);
    // The button was already selected by the tap, but the selected colour appears only once a key
    // is used.
    EXPECT_EQ(image->Tint(), button->Colors().selected);

    const Ref<Sprite> pressed = Create<Sprite>();
    button->SetTransition(Transition::SpriteSwap);
    // The other sprites stay unset, so the release has to clear the override and not swap in
    // another sprite.
    button->SetSprites({.pressed = pressed});
    Press("Pad");
    EXPECT_EQ(image->OverrideSprite().Get(), pressed.Get());
    Release();
    EXPECT_FALSE(image->OverrideSprite());
    EXPECT_EQ(image->Tint(), Color::White());

    // Added before the switch to Animation, so that no trigger of that transition is missed.
    const Ref<TriggerRecorder> recorder = button->GetGameObject()->AddComponent<TriggerRecorder>();
    button->SetTransition(Transition::Animation);
    Tap("Pad");
    button->SetInteractable(false);
    EXPECT_THAT(recorder->Triggers, ElementsAre("Selected", "Pressed", "Selected", "Disabled"));
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    Build("{extends: Kit/Tabs, children: [{name: A, extends: Kit/Tab}, {name: B, extends: Kit/Tab}]}");
    // Neither tab asks to be on, so the group itself has to turn on the first.
    EXPECT_TRUE(Get<Toggle>("A")->IsOn());
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        // Subscribing after the build keeps the initial selection out of the list. The name is
        // captured by value because the loop variable ends with each pass.
        Get<Toggle>(name)->OnValueChanged.Subscribe(
            nullptr, [&changes, name](bool isOn) { changes.push_back(name + (isOn ? " on" : " off")); });
    }
    Tap("B");
    // The second tap on the lit tab must neither turn it off nor report a change.
    Tap("B");
    Wait(0.5);
    EXPECT_THAT(changes, ElementsAre("A off", "B on"));
    EXPECT_EQ(Get<Graphic>("A/Lit")->Tint().a, 0.0f);
    EXPECT_EQ(Get<Graphic>("B/Lit")->Tint().a, 1.0f);
}

TEST_F(ControlsTest, ASliderFollowsTapsDragsAndKeysWithinItsRange) {
    const Ref<Slider> slider =
        Build("{extends: Kit/Slider, Slider: {value: 4, max: 10, wholeNumbers: true}}")->GetComponent<Slider>();
    std::vector<float> values;
    slider->OnValueChanged.Subscribe(nullptr, [&values](float value) { values.push_back(value); });
    EXPECT_NEAR(PointOf("Handle").x, PointOf("Slide", {0.4f, 0.5f}).x, 0.01f);

    // 0.72 of a 0 to 10 range is 7.2, which rounds to 7; the arrow key then takes one whole step
    // down to 6.
    TapAt(PointOf("Slide", {0.72f, 0.5f}));
    PressKey(KeyCode::LeftArrow);
    Drag(PointOf("Handle"), {1079, 0}, 0.0);
    // -3 is clamped to 0 without a call to the handler, so the recorded values end with the 10
    // from the drag.
    slider->SetValueWithoutNotify(-3);
    EXPECT_THAT(values, ElementsAre(7, 6, 10));
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_EQ(slider->FillRect()->Size().x, 0.0f);
}

TEST_F(ControlsTest, AnEditEndsOnceWithReturnEscapeOrATapElsewhere) {
    const Ref<InputField> field = LoadLayout("Kit/InputField")->GetComponent<InputField>();
    std::vector<std::string> ended;
    field->OnEndEdit.Subscribe(nullptr, [&ended](const std::string& text) { ended.push_back(text); });

    Enter("InputField", "Zoë");
    EXPECT_FALSE(field->IsFocused());
    Tap("InputField");
    Type("!!");
    // Escape drops the "!!" and still ends the edit, reporting the earlier text a second time.
    PressKey(KeyCode::Escape);
    Tap("InputField");
    // Backspace leaves "Zo" and the arrow puts the caret between the two letters, so the typed tag
    // lands inside: "Z<b>o". The tap at the corner ends the edit, and "lost" reaches no field.
    PressKey(KeyCode::Backspace);
    PressKey(KeyCode::LeftArrow);
    Type("<b>");
    TapAt({5, 5});
    Type("lost");
    EXPECT_THAT(ended, ElementsAre("Zoë", "Zoë", "Z<b>o"));
    EXPECT_EQ(field->TextComponent()->CharacterCount(), 5) << "typed tags are shown as they are";
    EXPECT_FALSE(field->Placeholder()->Enabled());
}

TEST_F(ControlsTest, TheCaretStaysInsideAFieldWhoseTextIsTooLong) {
    LoadLayout("Kit/InputField");
    Tap("InputField");
    Type(std::string(80, 'm'));
    // The text has scrolled so that the caret sits at the right edge of the visible area; Home
    // must scroll it back to the left edge.
    EXPECT_NEAR(PointOf("Caret").x, PointOf("Area", {1.0f, 0.5f}).x, 6.0f);
    PressKey(KeyCode::Home);
    EXPECT_NEAR(PointOf("Caret").x, PointOf("Area", {0.0f, 0.5f}).x, 6.0f);
}

TEST(TextEditorTest, TakesOnlyWhatTheRulesAllow) {
    // The limit counts UTF-16 units: the microphone needs two, and 2 + 2 exceeds 3, so it is
    // dropped whole and not cut in half. A minus sign is kept only at the front of a number, and a
    // second decimal point is skipped.
    const struct {
        TextEditor::Rules Rules;
        const char* Typed;
        const char* Kept;
    } cases[] = {
        {{InputContentType::Standard}, "a\tb\nc", "abc"},       {{InputContentType::Standard, 3}, "ab🎤", "ab"},
        {{InputContentType::IntegerNumber}, "-1-2.5x", "-125"}, {{InputContentType::DecimalNumber}, "1.2.3", "1.23"},
        {{InputContentType::Alphanumeric}, "a b_9", "ab9"},     {{InputContentType::Pin, 4}, "-12x345", "1234"},
    };
    for (const auto& [rules, typed, kept] : cases) {
        TextEditor editor;
        editor.Insert(typed, rules);
        EXPECT_EQ(editor.Text(), kept);
    }
}

TEST(TextEditorTest, NeverSplitsASurrogatePair) {
    TextEditor editor;
    editor.SetText("🎤a🎵");
    // The caret is at the end after SetText, so this removes the whole note sign. At position 0
    // the next Erase(-1) has nothing to remove, and Erase(1) takes the whole microphone.
    editor.Erase(-1);
    editor.MoveCaretTo(0, false);
    editor.Erase(-1);
    editor.Erase(1);
    EXPECT_EQ(editor.Text(), "a");
}

}  // namespace
}  // namespace Engine
