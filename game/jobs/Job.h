#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/events/IEventListener.h"

namespace Quorvel {

/// An action that content or a game event triggers. Raised as a listener, with order 0, it runs without asking
/// CanDo. Main thread only.
class Job : public Engine::Behaviour, public Event::IEventListener {
public:
    static void Describe(Engine::TypeBuilder<Job>& type);

    virtual bool CanDo() const { return IsActiveAndEnabled(); }
    virtual void Do() = 0;

    int Order() const override { return 0; }
    void OnEventRaised() override { Do(); }
};

}  // namespace Quorvel
