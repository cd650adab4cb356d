/*
 * Connects a game event to an animator trigger. A raised event reaches the base class, which calls
 * `UpdateAnimator` on each ready animator. `_Event` is the wanted event and `_RegisteredEvent` the
 * one recorded as listened to.
 */
#include "game/animators/AnimatorTriggerSetter.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatorTriggerSetter> c_AnimatorTriggerSetterType("Quorvel.AnimatorTriggerSetter");

}  // namespace

void AnimatorTriggerSetter::Describe(Engine::TypeBuilder<AnimatorTriggerSetter>& type) {
    type.Field("_Event", &AnimatorTriggerSetter::_Event);
    type.Field("order", &AnimatorTriggerSetter::order);
    type.Derived("Event", &AnimatorTriggerSetter::GetEvent,
                 [](AnimatorTriggerSetter& setter, const Engine::Ref<Event::GameEvent>& value) {
                     setter.SetEvent(value.Get());
                 });
}

// The old registration is dropped before the new one is made, so passing the same event again
// still ends with one registration. While disabled nothing is registered, and `OnEnable` does it
// later.
void AnimatorTriggerSetter::SetEvent(Event::GameEvent* value) {
    const Engine::Ref<Event::GameEvent> next(value);
    if (IsActiveAndEnabled()) {
        if (_RegisteredEvent) {
            _RegisteredEvent->UnregisterListener(this);
            _RegisteredEvent = nullptr;
        }
        if (next) {
            next->RegisterListener(this);
            _RegisteredEvent = next;
        }
    }
    _Event = next;
}

void AnimatorTriggerSetter::OnEnable() {
    if (_Event) {
        _Event->RegisterListener(this);
    }
    _RegisteredEvent = _Event;
}

void AnimatorTriggerSetter::OnDisable() {
    if (_Event) {
        _Event->UnregisterListener(this);
    }
    _RegisteredEvent = nullptr;
}

// Catches a direct change of the `_Event` field: `_RegisteredEvent` still names the old event,
// which lets `SetEvent` unregister from it.
void AnimatorTriggerSetter::OnValidate() {
    if (_Event != _RegisteredEvent) {
        SetEvent(_Event.Get());
    }
}

void AnimatorTriggerSetter::UpdateAnimator(Engine::Animator& target) {
    target.SetTrigger(ParameterText());
}

}  // namespace Quorvel
