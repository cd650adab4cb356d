/*
 * Checks that a button with a sound component plays one event when clicked and one when selected.
 * The tests count event instances instead of listening, and MakeButton builds the same button for
 * both editions.
 */
#include "game/sound/components/ButtonSound.h"

#include "engine/scene/FrameLoop.h"
#include "engine/ui/controls/Button.h"
#include "tests/game/sound/SoundFixture.h"

namespace Testing {
namespace {

class ButtonSoundTest : public SoundFixture {
public:
    // Counts the instances present, whatever their playback state, so it goes up by one with each
    // sound started.
    static size_t Playing() { return Quorvel::FmodManager::StudioSystem().Instances().size(); }

    static Engine::Ref<Engine::Button> MakeButton() {
        const auto object = Engine::GameObject::Create("Play");
        const auto button = object->AddComponent<Engine::Button>();
        const auto sound = object->AddComponent<Quorvel::ButtonSound>();
        sound->SelectedSoundEventNew = Engine::Audio::EventReference::Parse("event:/UI/Beep");
        sound->PressedSoundEventNew = Engine::Audio::EventReference::Parse("event:/UI/Beep");
        // Both events are set before this frame, so the component has had its first update by the
        // time a test clicks.
        Engine::FrameLoop::Step();
        return button;
    }
};

TEST_F(ButtonSoundTest, ClicksAndSelectionsPlayThroughTheSharedManager) {
    const auto button = MakeButton();
    button->OnClick.Raise();
    EXPECT_EQ(Playing(), 1u);
    Engine::BaseEventData event;
    button->GetGameObject()->GetComponent<Quorvel::ButtonSound>()->OnSelect(event);
    EXPECT_EQ(Playing(), 2u);
}

TEST_F(ButtonSoundTest, The2024ButtonIsSilentWithoutItsOwnManager) {
    // The scope must open before the button is made, so that creation, click and selection all
    // happen under the 2024 edition. The fixture's shared manager exists here too but is not used
    // as a substitute.
    const Engine::EditionScope edition(Engine::Edition::ZR2024);
    const auto button = MakeButton();
    button->OnClick.Raise();
    Engine::BaseEventData event;
    button->GetGameObject()->GetComponent<Quorvel::ButtonSound>()->OnSelect(event);
    EXPECT_EQ(Playing(), 0u);
}

}  // namespace
}  // namespace Testing
