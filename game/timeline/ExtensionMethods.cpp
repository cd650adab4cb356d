/*
 * Polls a timeline director once a frame until it no longer plays, in a routine started on the
 * manager of the director's edition or, when there is none, without a host.
 */
#include "game/timeline/ExtensionMethods.h"

#include "engine/scene/GameObject.h"
#include "game/screens/routines/BehaviourManager.h"

namespace Quorvel::Timeline {

bool ExtensionMethods::IsPlaying(const Engine::Ref<Engine::PlayableDirector>& director) {
    if (!director || !director->IsActiveAndEnabled() || director->State() != Engine::PlayState::Playing) {
        return false;
    }
    // Single precision lets a time just short of the end count as finished: 9.9999999 and a
    // duration of 10 both round to 10.0f, so the comparison is false.
    return static_cast<float>(director->Time()) < static_cast<float>(director->Duration());
}

Engine::RoutineHandle ExtensionMethods::WaitForTimelineFinish(const Engine::Ref<Engine::PlayableDirector>& director) {
    // A null director still gets an edition here, and its wait ends at the first check.
    const Engine::Edition edition = director ? director->GetEdition() : Engine::CreationEdition();
    Engine::Routine wait = WaitForTimelineFinishAsync(director);
    if (const Engine::Ref<BehaviourManager> host = BehaviourManager::Instance(edition)) {
        return host->StartRoutine(std::move(wait));
    }
    // Without a host the wait still has to end when the timeline does.
    return Engine::Routines::Start(nullptr, std::move(wait));
}

// The director is taken by value so that the coroutine holds its own reference while suspended;
// the caller's may be gone by then.
Engine::Routine ExtensionMethods::WaitForTimelineFinishAsync(Engine::Ref<Engine::PlayableDirector> director) {
    while (IsPlaying(director)) {
        co_await Engine::NextFrame();
    }
}

}  // namespace Quorvel::Timeline
