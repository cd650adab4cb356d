#pragma once

#include <string_view>

#include "engine/audio/scene/AudioSource.h"
#include "framework/object/QBObject.h"
#include "framework/object/ReferenceKey.h"

namespace QBGame::Sound {

/// One looping music source and one ambience source; a new one starts at once while the old one fades out over
/// 0.1 s. The first instance of an edition registers; the static calls use it.
class MusicPlayer : public ZADidaz::QBObject {
public:
    void Initialize() override;

    static void PlayMusic(const ZADidaz::ReferenceKey& referencePath, std::string_view path,
                          Engine::Edition edition = Engine::CreationEdition());
    static void PlayAmbience(const ZADidaz::ReferenceKey& referencePath, std::string_view path,
                             Engine::Edition edition = Engine::CreationEdition());

    static Engine::Ref<MusicPlayer> Registered(Engine::Edition edition = Engine::CreationEdition());

    Engine::Ref<Engine::AudioSource> MusicSource() const { return m_MusicSource; }
    Engine::Ref<Engine::AudioSource> AmbienceSource() const { return m_AmbienceSource; }

private:
    void PlaySound(const ZADidaz::ReferenceKey& referencePath, std::string_view path,
                   Engine::Ref<Engine::AudioSource>& slot, bool loop, float volume = 1.0f);

    Engine::Ref<Engine::AudioSource> m_MusicSource;
    Engine::Ref<Engine::AudioSource> m_AmbienceSource;
};

}  // namespace QBGame::Sound
