#pragma once

#include "game/animators/AnimatorParameterSetter.h"
#include "game/binding/events/GameEvent.h"

namespace Quorvel {

/// Sets the trigger `ParameterName` each time its game event is raised; it listens exactly while it is enabled.
/// The event sees it with order 0 whatever `order` says.
class AnimatorTriggerSetter : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorTriggerSetter>& type);

    Engine::Ref<Event::GameEvent> GetEvent() const { return _Event; }
    /// While enabled, moves the registration to the new event; otherwise only stores it.
    void SetEvent(Event::GameEvent* value);
    /// Only its own; the event is given 0.
    int OwnOrder() const { return order; }

    Engine::Ref<Event::GameEvent> _Event;
    std::int32_t order = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() override;
    void UpdateAnimator(Engine::Animator& target) override;
    void OnAnimatorAdd(Engine::Animator& /*added*/) override {}

private:
    Engine::Ref<Event::GameEvent> _RegisteredEvent;
};

}  // namespace Quorvel
