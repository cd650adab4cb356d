#pragma once

#include "engine/core/object/Edition.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/Scenes.h"

namespace Quorvel {

/// The class-wide pop-up of class `T` for the running edition: the cached one while it lives, else the first on an
/// active object in the loaded scenes (a subclass counts). Each class keeps a cache of its own. Empty when the
/// scenes hold none.
template <class T>
Engine::Ref<T> PopUpInstance() {
    Engine::Ref<T>& cache = Engine::ProcessState<Engine::PerEdition<Engine::Ref<T>>>()[Engine::CreationEdition()];
    if (!cache) {
        cache = Engine::FindObjectOfType<T>();
    }
    return cache;
}

}  // namespace Quorvel
