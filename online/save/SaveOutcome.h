#pragma once

#include <functional>
#include <string>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Event.h"

namespace Quorvel {

/// The backend manager's side of a load: the store raises these when the player's save is read unchanged or
/// cannot be read, and the 2024 store asks `GetPlayfabSave` to connect first when nobody is signed in. The backend
/// manager relays them to whoever waits (the splash screen, the connection pop-up). One set per edition, for the
/// life of the process. Main thread only.
struct SaveOutcome {
    static SaveOutcome& Of(Engine::Edition edition);

    Engine::Event<> OnSaveLoaded;
    /// The reason; the 2024 line gives none, so its text is empty.
    Engine::Event<const std::string&> OnSaveRecoveryFailed;
    /// 2024: starts the backend connection and then the save request. Empty until the backend manager fills it.
    std::function<void()> GetPlayfabSave;
};

}  // namespace Quorvel
