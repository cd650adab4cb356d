#pragma once

#include <memory>

#include "engine/core/object/Edition.h"
#include "engine/core/object/ProcessState.h"
#include "framework/object/QBObject.h"

namespace QBGame::Sound {

/// The registered sound components of each edition. A registration is never cleared, as with the first instance that
/// ever registered, and it keeps its component alive.
struct SoundStatics {
    static SoundStatics& Of(Engine::Edition edition) {
        return Engine::ProcessState<Engine::PerEdition<SoundStatics>>()[edition];
    }

    std::shared_ptr<ZADidaz::QBObject> ClipProvider;
    std::shared_ptr<ZADidaz::QBObject> Player;
    std::shared_ptr<ZADidaz::QBObject> MusicPlayer;
};

}  // namespace QBGame::Sound
