/*
 * Keeps one source for music and one for ambience, and swaps each by the same steps: fade out the
 * old source, fetch the clip, play it on another pooled source and store that in the slot. Fades,
 * end detection and recycling are left to AudioPlayer, so this class needs no update of its own.
 */
#include "app/template/sound/MusicPlayer.h"

#include "app/template/host/TemplateHost.h"
#include "app/template/sound/AudioClipProvider.h"
#include "app/template/sound/AudioPlayer.h"
#include "app/template/sound/SoundStatics.h"
#include "framework/log/QBLog.h"

namespace QBGame::Sound {
namespace {

constexpr float c_SwapFade = 0.1f;

}  // namespace

void MusicPlayer::Initialize() {
    ZADidaz::QBObject::Initialize();
    std::shared_ptr<ZADidaz::QBObject>& registered = SoundStatics::Of(GetEdition()).MusicPlayer;
    if (registered) {
        const std::shared_ptr<QBObject> keep = KeepAlive();
        QBParent()->RemoveQBComponent(this);
        ZADidaz::QBLog::Log("Error",
                            "MusicPlayer.Initialize() failed, an other instance of the MusicPlayer already "
                            "exists");
        return;
    }
    registered = KeepAlive();
}

Engine::Ref<MusicPlayer> MusicPlayer::Registered(Engine::Edition edition) {
    return static_cast<MusicPlayer*>(SoundStatics::Of(edition).MusicPlayer.get());
}

void MusicPlayer::PlayMusic(const ZADidaz::ReferenceKey& referencePath, std::string_view path,
                            Engine::Edition edition) {
    const Engine::Ref<MusicPlayer> player = Registered(edition);
    // The switch is read at the request: with music skipped, a track already playing goes on.
    if (!player || Host::SkipMusic()) {
        return;
    }
    player->PlaySound(referencePath, path, player->m_MusicSource, true);
}

void MusicPlayer::PlayAmbience(const ZADidaz::ReferenceKey& referencePath, std::string_view path,
                               Engine::Edition edition) {
    const Engine::Ref<MusicPlayer> player = Registered(edition);
    if (!player || Host::SkipAmbience()) {
        return;
    }
    player->PlaySound(referencePath, path, player->m_AmbienceSource, true);
}

void MusicPlayer::PlaySound(const ZADidaz::ReferenceKey& referencePath, std::string_view path,
                            Engine::Ref<Engine::AudioSource>& slot, bool loop, float volume) {
    if (slot) {
        slot->SetLoop(false);
        // The old source stays in AudioPlayer's active list until a later Update, so the pool
        // cannot hand it out for the new track below.
        AudioPlayer::StopSound(slot.Get(), false, c_SwapFade, GetEdition());
    }
    // AudioPlayer multiplies by the clip's own coefficient as well: 0.5 here and 0.8 there give
    // 0.4.
    const float factor = Host::SoundVolumeCoef("MusicVolume");
    // A missing clip passes on as null, which leaves the slot empty while the old track is already
    // fading.
    const Engine::Ref<Engine::AudioClip> clip = AudioClipProvider::GetAudioClip(referencePath, path, GetEdition());
    // The shared end action does nothing; a source without one is simply recycled.
    slot = AudioPlayer::PlaySound(clip.Get(), std::nullopt, {}, factor * volume, loop, GetEdition());
}

}  // namespace QBGame::Sound
