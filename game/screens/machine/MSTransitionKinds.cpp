/*
 * Transitions that end with a timeline and fire on an input. The button kinds add only a test, so
 * they inherit the timeline's start and end. The base update asks IsFinish after the behaviours
 * have run, and the end is raised there once the timeline no longer plays.
 */
#include "game/screens/machine/MSTransitionKinds.h"

#include "game/screens/machine/MachineInput.h"
#include "game/sound/manager/zr2024/FmodManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<MSTransitionTimeline> c_TimelineType("ZR2024.Quorvel.MachineState.MSTransitionTimeline");
const Engine::Registered<MSTransitionButton> c_ButtonType("ZR2024.Quorvel.MachineState.MSTransitionButton");
const Engine::Registered<MSTransitionButtonHold> c_HoldType("ZR2024.Quorvel.MachineState.MSTransitionButtonHold");

}  // namespace

bool IsPlaying(const Engine::PlayableDirector* director) {
    // The time is checked as well as the play state, so a director still marked as playing at 2.0
    // of 2.0 seconds counts as over.
    return director != nullptr && director->IsActiveAndEnabled() && director->State() == Engine::PlayState::Playing &&
           director->Time() < director->Duration();
}

void MSTransitionTimeline::Describe(Engine::TypeBuilder<MSTransitionTimeline>& type) {
    type.Field("timeline", &MSTransitionTimeline::timeline);
}

void MSTransitionTimeline::StartQv() {
    MSTransition::StartQv();
    if (timeline) {
        timeline->Play();
    }
}

void MSTransitionTimeline::IsFinish() {
    // With no timeline this is true at once, so the transition ends in its first update.
    if (!IsPlaying(timeline.Get())) {
        OnTransitionEnd.Raise();
    }
}

void MSTransitionButton::Describe(Engine::TypeBuilder<MSTransitionButton>& type) {
    type.Field("input", &MSTransitionButton::input);
    type.Field("PressedSoundEvent", &MSTransitionButton::PressedSoundEvent);
}

bool MSTransitionButton::TestIf() {
    if (!MachineInput::IsPressed(input)) {
        return false;
    }
    // The sound is optional: without a manager the transition still fires.
    if (FmodManager* manager = FmodManager::Instance()) {
        manager->PlaySound(PressedSoundEvent);
    }
    return true;
}

bool MSTransitionButtonHold::TestIf() {
    // Does not call the base test, which needs a fresh press and plays the sound. An input already
    // down when the state starts therefore fires at the first test.
    return MachineInput::IsHeld(input);
}

}  // namespace Quorvel::ZR2024
