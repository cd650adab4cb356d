/*
 * Passes a song's preview through to one SoundFile, which holds the channel, the volume and the
 * stop handler; only the song and the fade length are kept here. Calls that change playback first
 * need IsValid, while the queries and the handler need just the file. A fade-out leaves the sound
 * playing, so IsPlaying and IsStopping can both be true until the delayed stop runs.
 */
#include "game/sound/files/SongPreview.h"

#include "engine/core/object/Routine.h"
#include "game/sound/files/SoundFile.h"

namespace Quorvel {

SongPreview::SongPreview(Engine::Ref<Engine::Object> song, const std::string& path, Tuning tuning)
    : m_SoundFile(std::make_shared<SoundFile>(path, false)),
      m_Song(std::move(song)),
      m_FadeDuration(tuning.FadeDuration) {
    m_SoundFile->SetVolume(tuning.Volume);
}

bool SongPreview::IsValid(const SongPreview* preview) {
    return preview != nullptr && preview->m_SoundFile && preview->m_Song && !preview->m_SoundFile->Path().empty();
}

void SongPreview::Play(bool fadeIn) {
    if (!IsValid(this)) {
        return;
    }
    m_SoundFile->Play(true, nullptr, false);
    // Has to follow Play, since SetFade does nothing without a channel; the ramp ends at the
    // volume set last.
    if (fadeIn) {
        m_SoundFile->SetFade(m_FadeDuration, 0.0f, m_SoundFile->Volume());
    }
}

bool SongPreview::Stop(bool fadeOut) {
    if (!IsValid(this) || !m_SoundFile->IsPlaying()) {
        return false;
    }
    // SetFadeAndStop places the ramp at once; the routine only waits m_FadeDuration and then stops
    // the file.
    if (fadeOut) {
        // The routine holds the file weakly, so a preview destroyed meanwhile is left alone.
        Engine::Routines::Start(nullptr, m_SoundFile->SetFadeAndStop(m_FadeDuration, m_SoundFile->Volume(), 0.0f));
    } else {
        m_SoundFile->Stop();
    }
    return true;
}

void SongPreview::Destroy() {
    if (IsValid(this)) {
        m_SoundFile->Destroy();
    }
}

void SongPreview::SetVolume(float volume) {
    if (IsValid(this)) {
        m_SoundFile->SetVolume(volume);
    }
}

std::optional<std::string> SongPreview::Path() const {
    if (!m_SoundFile) {
        return std::nullopt;
    }
    return m_SoundFile->Path();
}

bool SongPreview::IsPlaying() const {
    return m_SoundFile && m_SoundFile->IsPlaying();
}

bool SongPreview::IsStopping() const {
    return m_SoundFile && m_SoundFile->IsStopping();
}

// Also true before the first play.
bool SongPreview::IsStopped() const {
    return m_SoundFile && !m_SoundFile->IsPlaying();
}

void SongPreview::SetOnPreviewStopped(std::function<void()> handler) {
    if (m_SoundFile) {
        m_SoundFile->OnSoundStopped = std::move(handler);
    }
}

std::function<void()> SongPreview::OnPreviewStopped() const {
    return m_SoundFile ? m_SoundFile->OnSoundStopped : std::function<void()>();
}

}  // namespace Quorvel
