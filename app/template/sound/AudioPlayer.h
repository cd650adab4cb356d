#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/scene/AudioClip.h"
#include "engine/audio/scene/AudioSource.h"
#include "framework/object/QBObject.h"
#include "framework/object/ReferenceKey.h"

namespace QBGame::Sound {

class AudioFader;
class AudioSourceProvider;

/// Plays clips on pooled sources, watches them every frame until they fall silent, then calls their end action and
/// gives the source back. The first instance of an edition registers; the static calls use it. Main thread only.
class AudioPlayer : public ZADidaz::QBObject {
public:
    using OnEnd = std::function<void()>;

    void Initialize() override;
    /// Forgets the sources in play without calling their end actions; later plays fail.
    void Shutdown() override;
    void Update() override;

    /// The clip "Sounds/<path>" of the package. Null, with the end action called at once, when it cannot play.
    static Engine::Ref<Engine::AudioSource> PlaySound(const ZADidaz::ReferenceKey& referencePath, std::string_view path,
                                                      std::optional<Engine::Vector3> position3D = {}, OnEnd onEnd = {},
                                                      float volume = 1.0f, bool loop = false,
                                                      Engine::Edition edition = Engine::CreationEdition());
    static Engine::Ref<Engine::AudioSource> PlaySound(Engine::AudioClip* clip,
                                                      std::optional<Engine::Vector3> position3D = {}, OnEnd onEnd = {},
                                                      float volume = 1.0f, bool loop = false,
                                                      Engine::Edition edition = Engine::CreationEdition());
    /// Fades the source out and stops it; its end action runs afterwards only with `callOnEnd`.
    static void StopSound(Engine::AudioSource* audioSource, bool callOnEnd = true, float fadeDuration = 0.1f,
                          Engine::Edition edition = Engine::CreationEdition());

    static Engine::Ref<AudioPlayer> Registered(Engine::Edition edition = Engine::CreationEdition());

    const std::vector<Engine::Ref<Engine::AudioSource>>& ActiveAudioSources() const { return m_ActiveAudioSources; }

private:
    std::shared_ptr<AudioSourceProvider> m_AudioSourceProvider;
    std::shared_ptr<AudioFader> m_AudioFader;
    std::map<const Engine::AudioSource*, OnEnd> m_AudioSourceToOnEnd;
    std::vector<Engine::Ref<Engine::AudioSource>> m_ActiveAudioSources;  // in start order
};

}  // namespace QBGame::Sound
