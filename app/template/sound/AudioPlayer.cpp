/*
 * Starts clips on sources from the pool and notices their end by polling. PlaySound configures a
 * source, files its end action under the source's address and appends it to the active list;
 * Update finds silent sources in that list, runs their actions and recycles them. StopSound just
 * starts a fade, so a stopped sound leaves through the same path in Update. A play by path first
 * gets its clip from AudioClipProvider and then joins the play by clip.
 */
#include "app/template/sound/AudioPlayer.h"

#include "app/template/host/TemplateHost.h"
#include "app/template/sound/AudioClipProvider.h"
#include "app/template/sound/AudioFader.h"
#include "app/template/sound/AudioSourceProvider.h"
#include "app/template/sound/SoundStatics.h"
#include "framework/checks/Validity.h"
#include "framework/log/QBLog.h"

namespace QBGame::Sound {
namespace {

void CallIfSet(const AudioPlayer::OnEnd& onEnd) {
    if (onEnd) {
        onEnd();
    }
}

}  // namespace

void AudioPlayer::Initialize() {
    ZADidaz::QBObject::Initialize();
    // Both siblings must already be in the parent, since they are looked up once and kept.
    m_AudioSourceProvider = FindQBBrother<AudioSourceProvider>();
    m_AudioFader = FindQBBrother<AudioFader>();
    ZADidaz::EngineExtensions::IsValid(m_AudioSourceProvider, "AudioPlayer.AudioSourceProvider");
    ZADidaz::EngineExtensions::IsValid(m_AudioFader, "AudioFader");
    std::shared_ptr<ZADidaz::QBObject>& registered = SoundStatics::Of(GetEdition()).Player;
    if (registered) {
        const std::shared_ptr<QBObject> keep = KeepAlive();
        QBParent()->RemoveQBComponent(this);
        ZADidaz::QBLog::Log("Error",
                            "AudioPlayer.Initialize() failed, an other instance of the AudioPlayer already "
                            "exists");
        return;
    }
    registered = KeepAlive();
}

Engine::Ref<AudioPlayer> AudioPlayer::Registered(Engine::Edition edition) {
    return static_cast<AudioPlayer*>(SoundStatics::Of(edition).Player.get());
}

void AudioPlayer::Shutdown() {
    ZADidaz::QBObject::Shutdown();
    m_ActiveAudioSources.clear();
    m_AudioSourceToOnEnd.clear();
    // SoundStatics still holds this player afterwards, so PlaySound and Update tell by the null
    // provider that it can no longer be used.
    m_AudioSourceProvider = nullptr;
    m_AudioFader = nullptr;
}

void AudioPlayer::Update() {
    ZADidaz::QBObject::Update();
    if (!m_AudioSourceProvider) {
        return;
    }
    // Runs backwards so that erasing entry i shifts just the entries behind it, which need no
    // further visit. With three sources and the middle one silent, index 2 is checked, 1 is
    // erased, then 0 is checked. A sound appended by an end action waits for the next Update.
    for (size_t i = m_ActiveAudioSources.size(); i-- > 0;) {
        const Engine::Ref<Engine::AudioSource> source = m_ActiveAudioSources[i];
        if (source && source->IsPlaying()) {
            continue;
        }
        if (const auto record = m_AudioSourceToOnEnd.find(source.Get()); record != m_AudioSourceToOnEnd.end()) {
            // The action leaves the map before it runs, because it may play or stop sounds and so
            // change the map itself.
            const OnEnd onEnd = std::move(record->second);
            m_AudioSourceToOnEnd.erase(record);
            CallIfSet(onEnd);
        }
        // An end action that plays a sound appends it, behind this entry.
        m_ActiveAudioSources.erase(m_ActiveAudioSources.begin() + static_cast<std::ptrdiff_t>(i));
        // Recycled after the end action, so a sound started there cannot be given this source
        // while its old entry is still listed.
        m_AudioSourceProvider->Recycle(source.Get());
    }
}

Engine::Ref<Engine::AudioSource> AudioPlayer::PlaySound(const ZADidaz::ReferenceKey& referencePath,
                                                        std::string_view path,
                                                        std::optional<Engine::Vector3> position3D, OnEnd onEnd,
                                                        float volume, bool loop, Engine::Edition edition) {
    const Engine::Ref<Engine::AudioClip> clip = AudioClipProvider::GetAudioClip(referencePath, path, edition);
    return PlaySound(clip.Get(), position3D, std::move(onEnd), volume, loop, edition);
}

Engine::Ref<Engine::AudioSource> AudioPlayer::PlaySound(Engine::AudioClip* clip,
                                                        std::optional<Engine::Vector3> position3D, OnEnd onEnd,
                                                        float volume, bool loop, Engine::Edition edition) {
    if (clip == nullptr) {
        ZADidaz::QBLog::Log("Error", "AudioPlayer.PlaySound() failed - the given AudioClip is null");
        // Failure also counts as an end, so a caller that waits for the action goes on.
        CallIfSet(onEnd);
        return nullptr;
    }
    const Engine::Ref<AudioPlayer> player = Registered(edition);
    if (!player || !player->m_AudioSourceProvider) {
        ZADidaz::QBLog::Log("Error",
                            "AudioPlayer.PlaySound() failed - AudioPlayer is not correctly setup, call "
                            "AudioManager.Instance to setup correctly");
        CallIfSet(onEnd);
        return nullptr;
    }
    const Engine::Ref<Engine::AudioSource> source = player->m_AudioSourceProvider->GetAudioSource();
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetPitch(1.0f);
    source->SetVolume(Host::SoundVolumeCoef(clip->Name()) * volume);
    // No else branch is needed: Recycle has reset the blend and position of a reused source.
    if (position3D) {
        source->SetSpatialize(true);
        source->SetSpatialBlend(1.0f);
        source->GetTransform()->SetLocalPosition(*position3D);
    }
    if (onEnd) {
        player->m_AudioSourceToOnEnd[source.Get()] = std::move(onEnd);
    }
    player->m_ActiveAudioSources.push_back(source);
    source->Play();
    return source;
}

void AudioPlayer::StopSound(Engine::AudioSource* audioSource, bool callOnEnd, float fadeDuration,
                            Engine::Edition edition) {
    if (audioSource == nullptr || !audioSource->IsPlaying()) {
        ZADidaz::QBLog::LogWithContext(
            "Error", "AudioPlayer.StopSound() failed - The given AudioSource is null or not currently playing!",
            audioSource);
        return;
    }
    const Engine::Ref<AudioPlayer> player = Registered(edition);
    if (!player || !player->m_AudioFader) {
        return;
    }
    // The action must go now; Update would run it once the fade has silenced the source.
    if (!callOnEnd) {
        player->m_AudioSourceToOnEnd.erase(audioSource);
    }
    player->m_AudioFader->FadeOut(audioSource, fadeDuration);
}

}  // namespace QBGame::Sound
