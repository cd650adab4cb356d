#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/events/IEventListener.h"
#include "game/jobs/IJob.h"

namespace Quorvel {

/// An action that content or a game event triggers. Raised as a listener, with order 0, it runs without asking
/// CanDo. Main thread only.
class Job : public Engine::Behaviour, public IJob, public Event::IEventListener {
public:
    static void Describe(Engine::TypeBuilder<Job>& type);

    bool CanDo() const override { return IsActiveAndEnabled(); }
    void Do() override = 0;

    int Order() const override { return 0; }
    void OnEventRaised() override { Do(); }
};

}  // namespace Quorvel
