#pragma once

#include "engine/audio/events/EventReference.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace Quorvel {

/// Plays a sound when its button is selected, pressed or, in the 2024 edition, moved from towards a neighbour. The
/// 2024 sounds go through the 2024 manager and are silent while it is not set up. Main thread only.
class ButtonSound : public Engine::Behaviour, public Engine::ISelectHandler, public Engine::IMoveHandler {
public:
    static void Describe(Engine::TypeBuilder<ButtonSound>& type);

    void OnSelect(Engine::BaseEventData& event) override;
    void OnMove(Engine::AxisEventData& event) override;
    /// Plays the selection sound, also when the event system does not ask.
    void PlaySelected();
    void OnSubmit();

    Engine::Audio::EventReference SelectedSoundEventNew;
    Engine::Audio::EventReference PressedSoundEventNew;
    Engine::Audio::EventReference NavigateSoundEventNew;  // the 2024 edition's

protected:
    void Start() override;

private:
    void Play(const Engine::Audio::EventReference& event) const;
};

}  // namespace Quorvel
