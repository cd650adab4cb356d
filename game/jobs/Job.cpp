/*
 * Exposes Do by name; the call is virtual, so it lands in the subclass.
 */
#include "game/jobs/Job.h"

namespace Quorvel {

void Job::Describe(Engine::TypeBuilder<Job>& type) {
    type.Method("Do", &Job::Do);
}

}  // namespace Quorvel
