#include "tools/gallery/app/toolkit/PreloadedSound.h"

#include "app/template/sound/AudioClipProvider.h"
#include "app/template/sound/AudioManager.h"
#include "engine/core/log/Log.h"

namespace Gallery {
namespace {

const Engine::Registered<PreloadedSound> c_PreloadedSoundType;

}  // namespace

void PreloadedSound::Describe(Engine::TypeBuilder<PreloadedSound>& type) {
    type.Field("Bundle", &PreloadedSound::m_Bundle);
    type.Field("SoundPath", &PreloadedSound::m_SoundPath);
}

void PreloadedSound::Awake() {
    // The sound players may not be made yet: this scene's objects wake in any order.
    QBGame::Sound::AudioManager::Instance(GetEdition());
    if (!QBGame::Sound::AudioClipProvider::PreloadClip(ZADidaz::ReferenceKey(m_Bundle), m_SoundPath, GetEdition())) {
        Engine::Log::Error("The sound " + m_SoundPath + " is not in the content", this);
    }
}

}  // namespace Gallery
