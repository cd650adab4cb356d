#pragma once

#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/core/object/Routine.h"

namespace Quorvel::Timeline {

/// Whether a timeline director is playing, and a wait for its end. Class-wide; main thread only.
class ExtensionMethods {
public:
    /// It exists, is active and enabled, plays, and its time, in single precision, is below its duration.
    static bool IsPlaying(const Engine::Ref<Engine::PlayableDirector>& director);
    /// Runs `WaitForTimelineFinishAsync` on the routine host of the director's edition.
    static Engine::RoutineHandle WaitForTimelineFinish(const Engine::Ref<Engine::PlayableDirector>& director);
    /// Ends at once when the director is not playing, else in the first frame in which it stops.
    static Engine::Routine WaitForTimelineFinishAsync(Engine::Ref<Engine::PlayableDirector> director);
};

}  // namespace Quorvel::Timeline
