#pragma once

#include "engine/core/object/Edition.h"
#include "engine/core/object/Event.h"

namespace QBGame {

/// Whether the edition runs online, as the menu screens and the bottom bar show it, and the event raised when that
/// changes. The backend's sign-in is not part of the app yet, so an edition starts offline; Home's developer switch
/// and the log-out change it. Main thread only.
class OnlineMode {
public:
    static bool IsOnlineMode(Engine::Edition edition);
    /// Raises `OnConnectionChange` with the new value.
    static void SetIsOnlineMode(Engine::Edition edition, bool online);
    static Engine::Event<bool>& OnConnectionChange(Engine::Edition edition);
};

}  // namespace QBGame
