/*
 * Exercises a dropdown and a text localizer, partly through taps in a gallery scene and partly on
 * objects built by hand. Hand-built dropdowns get their item container through a UIWrapper
 * subscription, and the localizer sends its text requests through another, so subscribers must be
 * in place before the component needs them.
 */
#include <gmock/gmock.h>

#include "engine/core/time/Time.h"
#include "framework/ui/QBDropdown.h"
#include "framework/ui/TextLocalizer.h"
#include "framework/ui/UIWrapper.h"
#include "tests/support/engine/EngineFixture.h"

namespace ZADidaz {
namespace {

using EDropState = QBDropdown::EDropState;

class UIHelpersTest : public Testing::EngineFixture {
protected:
    /// One that has not started yet, and will ask the app for its container.
    Engine::Ref<QBDropdown> MakeDropdown() {
        const auto object = Engine::GameObject::Create("Dropdown");
        m_Container = Engine::GameObject::Create("Items", object->GetTransform());
        // Subscribed before the component is added, so the answer is ready when the dropdown asks.
        // It searches below the asking object, which lets one handler serve several dropdowns.
        UIWrapper::GetVerticalLayoutGroupContainer().Subscribe(
            object, [](Engine::GameObject* asking) { return asking->GetTransform()->Find("Items"); });
        return object->AddComponent<QBDropdown>();
    }

    float Scale() const { return m_Container->GetTransform()->LocalScale().y; }

    Engine::Ref<Engine::GameObject> m_Container;
};

TEST_F(UIHelpersTest, ADropdownReallyEndsOpenedAndClosed) {
    OpenGalleryScene("framework/Dropdown");
    const auto dropdown = Get<QBDropdown>("Dropdown");
    EXPECT_FALSE(IsShown("Choices"));

    Tap("Picker");
    EXPECT_EQ(dropdown->CurrentState(), EDropState::Opening);
    // The wait outlasts the animation. The scale is then compared exactly, because the dropdown
    // must finish at 1 and not just come close.
    Wait(0.6);
    EXPECT_EQ(dropdown->CurrentState(), EDropState::Opened);
    EXPECT_EQ(Find("Choices")->GetTransform()->LocalScale(), Engine::Vector3(1));

    Tap("Rock");
    Wait(0.6);
    EXPECT_EQ(Label("Picker"), "Rock");
    EXPECT_EQ(dropdown->CurrentState(), EDropState::Closed);
    EXPECT_FALSE(IsShown("Choices"));
}

TEST_F(UIHelpersTest, AScreenThatAsksForAWrongNameLogsIt) {
    OpenGalleryScene("framework/Dropdown");
    ExpectError("Encore.Button is invalid");
    Tap("Mistake");
}

// The request arrives before the first frame and must survive the start. Closing immediately takes
// effect without another step.
TEST_F(UIHelpersTest, AnImmediateOpenBeforeTheStartSkipsTheAnimation) {
    const auto dropdown = MakeDropdown();
    dropdown->Open(true);
    Step();
    EXPECT_EQ(dropdown->CurrentState(), EDropState::Opened);
    EXPECT_EQ(Scale(), 1.0f);

    dropdown->Close(true);
    EXPECT_EQ(dropdown->CurrentState(), EDropState::Closed);
    EXPECT_FALSE(m_Container->ActiveSelf());
}

TEST_F(UIHelpersTest, ADropdownTurnsBackMidwayAndRestsWhileTimeDoes) {
    const auto dropdown = MakeDropdown();
    dropdown->Open(false);
    Step();
    // One step covers a fifth of the way to 1, giving 0.2. After the toggle one step takes a fifth
    // off what is left: 0.2 * 0.8 = 0.16.
    EXPECT_NEAR(Scale(), 0.2f, 1e-5f);
    dropdown->Toggle();
    Step();
    // With time stopped, a hundred frames must change neither scale nor state; an animation that
    // counted frames would go on closing.
    Engine::Time::SetScale(0.0f);
    Step(100);
    EXPECT_NEAR(Scale(), 0.16f, 1e-5f);
    EXPECT_EQ(dropdown->CurrentState(), EDropState::Closing);
}

TEST_F(UIHelpersTest, ATextIsLocalizedOnceForEachEnabling) {
    std::vector<std::string> requests;
    // The name is cleaned first, so the recorded request does not depend on any suffix the object
    // received when it was built.
    UIWrapper::LocalizeText().Subscribe(nullptr, [&](Engine::GameObject* object, const std::string& textId) {
        requests.push_back(QBBehaviour::CleanObjectName(object->Name()) + ":" + textId);
    });
    const auto localizer =
        Build("{name: Title, TextLocalizer: {overridenTextId: Play}}")->GetComponent<TextLocalizer>();
    // The component is already disabled again after its first request. Enabling it sends the
    // second, hence two equal entries.
    EXPECT_FALSE(localizer->Enabled());
    localizer->SetEnabled(true);
    EXPECT_THAT(requests, testing::ElementsAre("Title:Play", "Title:Play"));
}

}  // namespace
}  // namespace ZADidaz
