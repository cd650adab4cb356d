/*
 * Finds audio clips by package reference and path, and keeps those it has loaded in a two-level
 * map: package key first, then path. The static calls pick the instance registered for an edition
 * in SoundStatics, so they give null or false until Initialize has run for that edition. A play
 * request looks in the map and falls back to loading with a log entry, while a preload goes
 * straight to the loading step, which fills the same map.
 */
#include "app/template/sound/AudioClipProvider.h"

#include <fmt/format.h>

#include "app/template/sound/SoundStatics.h"
#include "framework/assets/AssetLoader.h"
#include "framework/log/QBLog.h"

namespace QBGame::Sound {

void AudioClipProvider::Initialize() {
    ZADidaz::QBObject::Initialize();
    std::shared_ptr<ZADidaz::QBObject>& registered = SoundStatics::Of(GetEdition()).ClipProvider;
    if (registered) {
        // Removal from the parent may drop the last other owner, so this local pointer keeps the
        // object alive until the function returns. The earlier registration stays in place.
        const std::shared_ptr<QBObject> keep = KeepAlive();
        QBParent()->RemoveQBComponent(this);
        ZADidaz::QBLog::Log("Error",
                            "AudioClipProvider.Initialize() failed, an other instance of the "
                            "AudioClipProvider already exists");
        return;
    }
    registered = KeepAlive();
}

Engine::Ref<AudioClipProvider> AudioClipProvider::Registered(Engine::Edition edition) {
    // The slot holds the base type; the unchecked cast relies on Initialize being what fills it.
    // An empty slot gives null.
    return static_cast<AudioClipProvider*>(SoundStatics::Of(edition).ClipProvider.get());
}

Engine::Ref<Engine::AudioClip> AudioClipProvider::GetAudioClip(const ZADidaz::ReferenceKey& referencePath,
                                                               std::string_view path, Engine::Edition edition) {
    const Engine::Ref<AudioClipProvider> provider = Registered(edition);
    return provider ? provider->GetAudioClipInternal(referencePath, path) : nullptr;
}

bool AudioClipProvider::PreloadClip(const ZADidaz::ReferenceKey& referencePath, std::string_view path,
                                    Engine::Edition edition) {
    const Engine::Ref<AudioClipProvider> provider = Registered(edition);
    return provider && provider->LoadClip(referencePath, path);
}

std::string AudioClipProvider::DefaultKey(const ZADidaz::ReferenceKey& referencePath) {
    return referencePath.IsNull() ? std::string() : referencePath.ToString();
}

Engine::Ref<Engine::AudioClip> AudioClipProvider::GetAudioClipInternal(const ZADidaz::ReferenceKey& referencePath,
                                                                       std::string_view path) {
    const std::string key = DefaultKey(referencePath);
    if (const auto package = m_PathsToClip.find(key); package != m_PathsToClip.end()) {
        if (const auto cached = package->second.find(path); cached != package->second.end()) {
            // An entry can outlive its clip. It is erased here because LoadClip returns whatever
            // entry it finds, and would hand back the dead reference instead of loading again.
            if (cached->second) {
                return cached->second;
            }
            package->second.erase(cached);
        }
    }
    const Engine::Ref<Engine::AudioClip> clip = LoadClip(referencePath, path);
    if (clip) {
        // The load has cached the clip, so a second request takes the early return and does not
        // warn again.
        ZADidaz::QBLog::LogYellow(
            "Warning", fmt::format("AudioClipProvider.GetAudioClip() - The given AudioClip : {} - {} was not preloaded",
                                   key, path));
    } else {
        ZADidaz::QBLog::LogRed(
            "Error",
            fmt::format("AudioClipProvider.GetAudioClip() failed - the given AudioClip : {} - {} was not found", key,
                        path));
    }
    return clip;
}

Engine::Ref<Engine::AudioClip> AudioClipProvider::LoadClip(const ZADidaz::ReferenceKey& referencePath,
                                                           std::string_view path) {
    const std::string key = DefaultKey(referencePath);
    if (const auto package = m_PathsToClip.find(key); package != m_PathsToClip.end()) {
        if (const auto cached = package->second.find(path); cached != package->second.end()) {
            return cached->second;
        }
    }
    // The sounds are the same in both editions, so they are looked up outside the edition's folder.
    const Engine::Ref<Engine::AudioClip> clip = ZADidaz::AssetLoader::LoadAsset<Engine::AudioClip>(
        referencePath, fmt::format(c_SoundsPathFormat, path), false, true, false);
    // A miss is not cached: the next request for the same path asks the loader again.
    if (!clip) {
        return nullptr;
    }
    // The map key is the bare path: "click" is loaded as "Sounds/click" but stored under "click".
    m_PathsToClip[key][std::string(path)] = clip;
    return clip;
}

}  // namespace QBGame::Sound
