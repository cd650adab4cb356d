#pragma once

#include <string_view>

#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"

namespace Quorvel {

/// The configuration record of `TConfig` cached in `cache`, or loaded from the packaged resources at `path` while
/// there is none (also after the cached one was destroyed). Each failed read logs again.
template <class TConfig>
Engine::Ref<TConfig> LoadConfig(Engine::Ref<TConfig>& cache, std::string_view path) {
    if (!cache) {
        cache = Engine::Assets::Load(path, Engine::TypeOf<TConfig>()).template As<TConfig>();
    }
    if (!cache) {
        Engine::Log::Error("GameConfig instance does not exist - Ask his creator !");
    }
    return cache;
}

}  // namespace Quorvel
