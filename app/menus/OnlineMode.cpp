/*
 * Keeps one online flag and one change event per edition, in process-wide state that the three
 * accessors reach through the same helper.
 */
#include "app/menus/OnlineMode.h"

#include "engine/core/object/ProcessState.h"

namespace QBGame {
namespace {

struct OnlineStatics {
    bool online = false;
    Engine::Event<bool> change;
};

OnlineStatics& Statics(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<OnlineStatics>>()[edition];
}

}  // namespace

bool OnlineMode::IsOnlineMode(Engine::Edition edition) {
    return Statics(edition).online;
}

void OnlineMode::SetIsOnlineMode(Engine::Edition edition, bool online) {
    // Stored before the raise, so a listener that reads the flag back finds the new value; an
    // unchanged value is raised too.
    Statics(edition).online = online;
    Statics(edition).change.Raise(online);
}

Engine::Event<bool>& OnlineMode::OnConnectionChange(Engine::Edition edition) {
    return Statics(edition).change;
}

}  // namespace QBGame
