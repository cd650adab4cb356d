#pragma once

#include <functional>
#include <string>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Event.h"

namespace Quorvel {

/// The backend manager's side of a load: the store raises these when the player's save is read unchanged or
/// cannot be read (a changed save reaches `OnSaveLoaded` through the avatar or profile manager), and whoever needs
/// the save asks `GetPlayfabSave` to sign in and load it. The backend manager fills `GetPlayfabSave`; the splash
/// screen and the connection pop-up wait for the events. One set per edition, for the life of the process. Main
/// thread only.
struct SaveOutcome {
    static SaveOutcome& Of(Engine::Edition edition);

    Engine::Event<> OnSaveLoaded;
    /// The reason; the 2024 line gives none, so its text is empty.
    Engine::Event<const std::string&> OnSaveRecoveryFailed;
    /// Signs in with the device identity and then loads the save; every call ends in one of the two events. Empty
    /// until the backend manager fills it.
    std::function<void()> GetPlayfabSave;
};

}  // namespace Quorvel
