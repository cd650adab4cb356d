/*
 * Registers the job type and exposes to content, as `gameEvent`, the event that must be set before
 * `Do` runs.
 */
#include "game/binding/events/JobRaiseGameEvent.h"

namespace Quorvel::Event {
namespace {

const Engine::Registered<JobRaiseGameEvent> c_JobRaiseGameEventType("Quorvel.Event.JobRaiseGameEvent");

}  // namespace

void JobRaiseGameEvent::Describe(Engine::TypeBuilder<JobRaiseGameEvent>& type) {
    type.Field("gameEvent", &JobRaiseGameEvent::gameEvent);
}

}  // namespace Quorvel::Event
