#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/scene/AudioClip.h"
#include "framework/object/QBObject.h"
#include "framework/object/ReferenceKey.h"

namespace QBGame::Sound {

/// Loads the clips "Sounds/<path>" of the asset packages once and keeps them for the life of the process. The first
/// instance of an edition registers; the static calls use it.
class AudioClipProvider : public ZADidaz::QBObject {
public:
    static constexpr std::string_view c_SoundsPathFormat = "Sounds/{}";

    void Initialize() override;

    /// Cached, else loaded now with a warning that it was not preloaded; null, with an error, when it is missing.
    static Engine::Ref<Engine::AudioClip> GetAudioClip(const ZADidaz::ReferenceKey& referencePath,
                                                       std::string_view path,
                                                       Engine::Edition edition = Engine::CreationEdition());
    /// Loads and caches without the warning; whether a clip is there.
    static bool PreloadClip(const ZADidaz::ReferenceKey& referencePath, std::string_view path,
                            Engine::Edition edition = Engine::CreationEdition());
    /// The reference's text; empty for none.
    static std::string DefaultKey(const ZADidaz::ReferenceKey& referencePath);

    static Engine::Ref<AudioClipProvider> Registered(Engine::Edition edition = Engine::CreationEdition());

private:
    Engine::Ref<Engine::AudioClip> GetAudioClipInternal(const ZADidaz::ReferenceKey& referencePath,
                                                        std::string_view path);
    Engine::Ref<Engine::AudioClip> LoadClip(const ZADidaz::ReferenceKey& referencePath, std::string_view path);

    std::map<std::string, std::map<std::string, Engine::Ref<Engine::AudioClip>, std::less<>>> m_PathsToClip;
};

}  // namespace QBGame::Sound
