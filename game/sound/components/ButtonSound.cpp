/*
 * Plays sounds for selecting, pressing and navigating a button. Presses arrive through the click
 * subscription made in Start, selection and movement through the event handlers, and content can
 * also call the two registered methods. All of these end in Play, which picks the sound manager of
 * the component's edition.
 */
#include "game/sound/components/ButtonSound.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventData.h"
#include "game/sound/manager/FmodManager.h"
#include "game/sound/manager/zr2024/FmodManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<ButtonSound> c_ButtonSoundType("Quorvel.ButtonSound");

}  // namespace

void ButtonSound::Describe(Engine::TypeBuilder<ButtonSound>& type) {
    type.Field("SelectedSoundEventNew", &ButtonSound::SelectedSoundEventNew);
    type.Field("PressedSoundEventNew", &ButtonSound::PressedSoundEventNew);
    type.Field("NavigateSoundEventNew", &ButtonSound::NavigateSoundEventNew);
    type.Method("OnSubmit", &ButtonSound::OnSubmit);
    // The name leads to PlaySelected and not to the handler OnSelect, so a call from content plays
    // the sound in both editions.
    type.Method("OnSelect", &ButtonSound::PlaySelected);
}

void ButtonSound::Start() {
    const Engine::Ref<Engine::Button> button = GetGameObject()->GetComponent<Engine::Button>();
    // Without a button there is no click to follow, but the other handlers and the registered
    // methods still work.
    if (!button) {
        return;
    }
    // The 2024 edition subscribes even without a pressed sound. Otherwise the event is checked
    // once, here, so one assigned after Start does not bring a subscription.
    if (GetEdition() == Engine::Edition::ZR2024 || !PressedSoundEventNew.IsNull()) {
        button->OnClick.Subscribe(this, [this] { OnSubmit(); });
    }
}

void ButtonSound::OnSelect(Engine::BaseEventData& /*event*/) {
    // The 2024 button sound has a plain select operation that the event system does not reach.
    if (GetEdition() == Engine::Edition::ZR2024) {
        return;
    }
    PlaySelected();
}

void ButtonSound::OnMove(Engine::AxisEventData& event) {
    // Only the 2024 edition has a navigation sound, and a move without a direction leads nowhere.
    if (GetEdition() != Engine::Edition::ZR2024 || event.Direction == Engine::MoveDirection::None) {
        return;
    }
    const Engine::Ref<Engine::Selectable> selectable = GetGameObject()->GetComponent<Engine::Selectable>();
    // Sounds only if the move has a target: pressing down on the last entry of a list with nothing
    // below it stays silent.
    if (selectable && selectable->FindSelectableOn(event.Direction)) {
        Play(NavigateSoundEventNew);
    }
}

void ButtonSound::PlaySelected() {
    Play(SelectedSoundEventNew);
}

void ButtonSound::OnSubmit() {
    Play(PressedSoundEventNew);
}

void ButtonSound::Play(const Engine::Audio::EventReference& event) const {
    if (GetEdition() == Engine::Edition::ZR2024) {
        // The managers are unrelated types, so each edition asks for its own. Without an instance
        // the request is dropped and no sound plays.
        if (ZR2024::FmodManager* manager = ZR2024::FmodManager::Instance()) {
            manager->PlaySound(event);
        }
        return;
    }
    if (FmodManager* manager = FmodManager::Instance()) {
        manager->PlaySound(event);
    }
}

}  // namespace Quorvel
