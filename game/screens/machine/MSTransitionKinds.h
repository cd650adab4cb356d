#pragma once

#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/audio/events/EventReference.h"
#include "game/enums/GameEnums.h"
#include "game/screens/machine/MSTransition.h"

namespace Quorvel::ZR2024 {

/// A transition that may play a timeline while it runs and ends when that has stopped playing.
class MSTransitionTimeline : public MSTransition {
public:
    static void Describe(Engine::TypeBuilder<MSTransitionTimeline>& type);

    void StartQv() override;
    void IsFinish() override;

    Engine::Ref<Engine::PlayableDirector> timeline;
};

/// Fires when its input was pressed in this update, with the 2024 manager's sound when there is one.
class MSTransitionButton : public MSTransitionTimeline {
public:
    static void Describe(Engine::TypeBuilder<MSTransitionButton>& type);

    bool TestIf() override;

    InputId input = InputId::Validate;
    Engine::Audio::EventReference PressedSoundEvent;
};

/// Fires while its input is held, silently.
class MSTransitionButtonHold : public MSTransitionButton {
public:
    bool TestIf() override;
};

/// Whether a director is there, running, and not past its end.
bool IsPlaying(const Engine::PlayableDirector* director);

}  // namespace Quorvel::ZR2024
