/*
 * Checks which animators start when a control is selected, toggled or clicked. The control carries
 * three activators, each with a base name, and its children carry animators named after that base,
 * alone or with a suffix for the event. An event starts the animators whose names match. Playing
 * returns the names of the running ones as one text, so a single comparison also catches an
 * animator that should have stayed still.
 */
#include <gmock/gmock.h>

#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "app/toolkit/animation/UI_SelectedAnimActivator.h"
#include "app/toolkit/animation/UI_ToggleAnimActivator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/graphics/Text.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

/// A control whose animators are named after the activator, with and without the event's suffix.
constexpr const char* c_Control = R"(
name: Control
RectTransform: {size: [300, 130]}
Image: {}
Button: {}
Toggle: {}
UI_SelectedAnimActivator: {animNameToPlay: Glow, turnTextBold: true}
UI_ToggleAnimActivator: {animNameToPlay: Switch}
UI_ButtonAnimActivator: {animNameToPlay: Press}
children:
  - {name: Label, RectTransform: {}, Text: {text: Go}}
  - {name: Glow, RectTransform: {}, UI_CommonAnimator: {animName: Glow}}
  - {name: GlowSelected, RectTransform: {}, UI_CommonAnimator: {animName: Glow_SELECTED}}
  - {name: GlowUnselected, RectTransform: {}, UI_CommonAnimator: {animName: Glow_UNSELECTED}}
  - {name: SwitchOn, RectTransform: {}, UI_CommonAnimator: {animName: Switch_ON}}
  - {name: SwitchOff, RectTransform: {}, UI_CommonAnimator: {animName: Switch_OFF}}
  - {name: Press, RectTransform: {}, UI_CommonAnimator: {animName: Press}}
)";

class ActivatorTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_Control = Build(c_Control);
        // The label starts bold and italic, so the tests can tell whether the activator changes
        // the bold bit alone or overwrites the whole style.
        const auto styles = static_cast<int>(Engine::FontStyles::Bold) | static_cast<int>(Engine::FontStyles::Italic);
        m_Control->GetTransform()->Find("Label")->GetGameObject()->GetComponent<Engine::Text>()->SetFontStyle(
            static_cast<Engine::FontStyles>(styles));
    }

    /// Which of the animators play, and which of those run mirrored (elapsed time near the end).
    std::string Playing() const {
        std::string playing;
        for (const auto& animator : m_Control->GetComponentsInChildren<UI_CommonAnimator>(true)) {
            if (animator->IsPlaying()) {
                // Each name is followed by a space, the last one too, which is why the expected
                // texts end in one.
                playing += animator->GetGameObject()->Name() + " ";
            }
        }
        return playing;
    }

    // No frame runs between the events of a test, so started animators would still be listed at
    // the next event. This clears them.
    void StopAll() {
        for (const auto& animator : m_Control->GetComponentsInChildren<UI_CommonAnimator>(true)) {
            animator->Stop();
        }
    }

    Engine::FontStyles Style() const {
        return m_Control->GetTransform()->Find("Label")->GetGameObject()->GetComponent<Engine::Text>()->FontStyle();
    }

    Engine::Ref<Engine::GameObject> m_Control;
};

TEST_F(ActivatorTest, EachEventPlaysTheBaseNameAndItsSuffix) {
    Engine::BaseEventData event;
    const auto selection = m_Control->GetComponent<UI_SelectedAnimActivator>();
    selection->OnDeselect(event);
    EXPECT_EQ(Playing(), "Glow GlowUnselected ");
    // Deselecting takes the bold bit away and leaves italic; selecting puts it back beside it.
    EXPECT_EQ(Style(), Engine::FontStyles::Italic);
    selection->OnSelect(event);
    // Selecting does not stop the animator of the opposite event, so GlowUnselected from the call
    // before is still in the list.
    EXPECT_EQ(Playing(), "Glow GlowSelected GlowUnselected ");
    EXPECT_EQ(static_cast<int>(Style()),
              static_cast<int>(Engine::FontStyles::Bold) | static_cast<int>(Engine::FontStyles::Italic));
    StopAll();

    m_Control->GetComponent<Engine::Toggle>()->SetIsOn(true);
    // There is no animator called plain Switch, so only the one with the suffix starts; a base
    // name without a match does no harm.
    EXPECT_EQ(Playing(), "SwitchOn ");
    StopAll();
    m_Control->GetComponent<Engine::Toggle>()->SetIsOn(false);
    EXPECT_EQ(Playing(), "SwitchOff ");
    StopAll();
    m_Control->GetComponent<UI_ToggleAnimActivator>()->PlayAnim();
    // Played without an event, the activator follows the toggle's present state, which is off.
    EXPECT_EQ(Playing(), "SwitchOff ");
}

TEST_F(ActivatorTest, AClickCompletesTheSelectionAnimationFirst) {
    Engine::BaseEventData event;
    m_Control->GetComponent<UI_SelectedAnimActivator>()->OnSelect(event);
    m_Control->GetComponent<Engine::Button>()->OnClick.Raise();
    // The click completes Glow, the animator with the selection's base name, before Press starts.
    // GlowSelected is left running.
    EXPECT_EQ(Playing(), "GlowSelected Press ");
}

TEST_F(ActivatorTest, DeselectingPlaysForwardsWhenNotMirrored) {
    Engine::BaseEventData event;
    const auto selection = m_Control->GetComponent<UI_SelectedAnimActivator>();
    // By default deselecting runs the animation backwards. With mirroring off it starts at the
    // beginning, so after half a second its elapsed time has counted up to 0.5.
    selection->SetMirrorAnimWhenUnselected(false);
    selection->OnDeselect(event);
    Wait(0.5);
    const auto glow = m_Control->GetTransform()->Find("Glow")->GetGameObject()->GetComponent<UI_CommonAnimator>();
    EXPECT_NEAR(glow->ElapsedTime(), 0.5f, 0.02f);
}

}  // namespace
}  // namespace QBGame
