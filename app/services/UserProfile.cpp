/*
 * Keeps the user events in one process-wide record, so subscribers need no profile object and hear
 * what is raised through whichever profile is in use.
 */
#include "app/services/UserProfile.h"

#include "engine/core/object/ProcessState.h"

namespace QBGame {
namespace {

struct UserEvents {
    Engine::Event<bool> pad;
    Engine::Event<> signIn;
    Engine::Event<> system;
};

UserEvents& Events() {
    return Engine::ProcessState<UserEvents>();
}

}  // namespace

Engine::Event<bool>& UserProfile::OnPadEvent() {
    return Events().pad;
}

Engine::Event<>& UserProfile::OnSignInStatusEvent() {
    return Events().signIn;
}

Engine::Event<>& UserProfile::OnSystemStateEvent() {
    return Events().system;
}

}  // namespace QBGame
