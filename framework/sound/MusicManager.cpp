/*
 * Keeps one current element and at most one pending start, and moves between them in Update.
 * Starting a music, at once or later, first stops the current one. A playlist is a list of keys
 * with a play count for each; when the current element stops playing, Update picks the next key
 * and schedules it through the same pending start that PlayMusicWithDelay uses. The sound manager
 * makes, fades and releases the elements.
 */
#include "framework/sound/MusicManager.h"

#include <fmt/format.h>

#include "engine/core/time/Time.h"
#include "framework/log/QBLog.h"
#include "framework/sound/EAudioGroup.h"
#include "framework/sound/SoundManager.h"

namespace ZADidaz::Sound {
namespace {

const BuiltInManager<MusicManager> c_MusicManagerCreator(EBuiltInManager::MusicManager);

std::string MusicKeyText(const ReferenceKey& key) {
    return key.IsNull() ? std::string() : key.ToString();
}

}  // namespace

void MusicManager::Initialize() {
    QBManager::Initialize();
    // Held from here until Shutdown; without it PlayMusic stops the current music and starts
    // nothing.
    m_SoundManager = SoundManager::Instance();
}

void MusicManager::Shutdown() {
    QBManager::Shutdown();
    m_ElementsToPlay.reset();
    m_ElementsLoopCount.clear();
    m_SoundManager.reset();
}

void MusicManager::Raise(const std::vector<MusicEventDlg>& handlers, const ElementPtr& element) {
    // A handler may add handlers.
    const std::vector<MusicEventDlg> copy = handlers;
    for (const MusicEventDlg& handler : copy) {
        handler(element);
    }
}

void MusicManager::PlayMusic(const ReferenceKey& reference) {
    Stop(c_FadeDuration, false);
    if (!m_SoundManager) {
        return;
    }
    // Music is loaded when it is asked for, so the sound manager's warning about late loading is
    // switched off for this call and then put back to what it was.
    const bool loadingLog = m_SoundManager->AllowLoadingLog();
    m_SoundManager->SetAllowLoadingLog(false);
    m_CurrentElement = m_SoundManager->GetNewAudioElement(reference, ReferenceKey::From(Const::EAudioGroup::Music));
    m_SoundManager->SetAllowLoadingLog(loadingLog);
    if (m_CurrentElement) {
        m_CurrentElement->SetFadeInDuration(c_FadeDuration);
        m_CurrentElement->SetFadeOutDuration(c_FadeDuration);
        m_CurrentElement->SetDestroySourceOnStop(false);
        m_CurrentElement->SetUnloadClipOnStop(true);
        // Volume belongs to the element, so a mute set earlier has to be applied to each new one.
        if (m_Muted) {
            m_CurrentElement->SetVolume(0.0f);
        }
        m_CurrentElement->SetLoop(m_LoopMusic);
    } else {
        QBLog::LogYellow("Warning", "couldn't load music " + MusicKeyText(reference));
    }
    QBLog::Log(c_Tag, "Playing music " + MusicKeyText(reference));
    if (m_CurrentElement) {
        m_SoundManager->Play(m_CurrentElement);
    }
    // Handlers also run when the music could not be made, and then receive a null element.
    Raise(m_OnMusicStart, m_CurrentElement);
}

// Only stores the key and the time; Update does the start, even for a delay of 0. The playlist
// survives the Stop here, which is what lets Update use this method to move through it.
void MusicManager::PlayMusicWithDelay(const ReferenceKey& reference, float delay) {
    Stop(c_FadeDuration, false);
    m_NextElementRef = reference;
    m_TimeToStartPlaying = Engine::Time::Now() + delay;
    if (delay > 0.0f) {
        QBLog::Log(c_Tag, fmt::format("Music {} will be played at {} (in {}s)", MusicKeyText(reference),
                                      m_TimeToStartPlaying, delay));
    }
}

void MusicManager::PlayLoopMusic(const ReferenceKey& reference) {
    PlayLoopMusic(reference, 0.0f, 0.0f);
}

// A looping music is a playlist of one: after each play the index wraps from 0 back to 0, and
// switchDelay is the pause before the repeat.
void MusicManager::PlayLoopMusic(const ReferenceKey& reference, float startDelay, float switchDelay) {
    SwitchMusics(std::vector<ReferenceKey>{reference}, startDelay, switchDelay);
}

void MusicManager::SwitchMusics(const std::optional<std::vector<ReferenceKey>>& references, float startDelay,
                                float switchDelay) {
    if (!references) {
        return;
    }
    SwitchMusics(references, std::vector<int>(references->size(), 1), startDelay, switchDelay);
}

void MusicManager::SwitchMusics(const std::optional<std::vector<ReferenceKey>>& references,
                                const std::optional<std::vector<int>>& loopsCount, float startDelay,
                                float switchDelay) {
    if (!references || !loopsCount) {
        return;
    }
    if (references->empty() || references->size() != loopsCount->size()) {
        QBLog::LogYellow("Warning", "Invalid use of SwitchMusic");
        return;
    }
    // The old list must be erased before the new one is stored, since this Stop clears the list,
    // the counts and the pending key.
    Stop(c_FadeDuration, true);
    m_ElementsToPlay = references;
    m_ElementsLoopCount = *loopsCount;
    m_MusicPauseDelay = switchDelay;
    m_CurrentElementIndex = 0;
    // The counter includes the play under way. With counts 2 and 1, the first music ends at
    // counter 1 and repeats at 2; when it ends again, 2 is not below 2, so the index moves to 1
    // and the counter returns to 1.
    m_LoopCounter = 1;
    PlayMusicWithDelay(references->front(), startDelay);
}

void MusicManager::Update() {
    QBManager::Update();
    if (m_ElementsToPlay) {
        if (m_CurrentElementIndex < 0 || m_CurrentElementIndex >= static_cast<int>(m_ElementsLoopCount.size())) {
            QBLog::LogRed("Error", fmt::format("m_CurrentElementIndex is invalid - m_CurrentElementIndex:{} - "
                                               "m_ElementsLoopCount.Length:{}",
                                               m_CurrentElementIndex, m_ElementsLoopCount.size()));
            return;
        }
        // A pending key means that the next start is already decided, so the playlist must not
        // advance again.
        if (m_CurrentElement && !m_CurrentElement->IsPlaying() && m_NextElementRef.IsNull()) {
            if (m_LoopCounter < m_ElementsLoopCount[static_cast<size_t>(m_CurrentElementIndex)]) {
                ++m_LoopCounter;
            } else {
                m_CurrentElementIndex = (m_CurrentElementIndex + 1) % static_cast<int>(m_ElementsToPlay->size());
                m_LoopCounter = 1;
                QBLog::Log(c_Tag, "Switching music");
            }
            PlayMusicWithDelay((*m_ElementsToPlay)[static_cast<size_t>(m_CurrentElementIndex)], m_MusicPauseDelay);
        }
    }
    // Reached by a music outside a playlist that has ended; one that the playlist just replaced
    // has already been cleared by PlayMusicWithDelay.
    if (m_CurrentElement && !m_CurrentElement->IsPlaying()) {
        Stop(c_FadeDuration, false);
    }
    if (!m_NextElementRef.IsNull() && Engine::Time::Now() >= m_TimeToStartPlaying) {
        // Copied and cleared before the start, because PlayMusic runs handlers that may schedule
        // another music; clearing afterwards would wipe their key.
        const ReferenceKey next = m_NextElementRef;
        m_NextElementRef = ReferenceKey();
        PlayMusic(next);
    }
}

void MusicManager::Stop(bool eraseElementsToPlay) {
    Stop(c_FadeDuration, eraseElementsToPlay);
}

void MusicManager::Stop(float fadeOutDuration, bool eraseElementsToPlay) {
    if (m_CurrentElement) {
        const ElementPtr element = m_CurrentElement;
        if (!m_SoundManager) {
            // A playing element fades out under the sound manager's update, while one that has
            // already ended is released at once. The end handlers run now in both cases, so a fade
            // may still be audible when they are called.
            element->Stop();
        } else if (element->IsPlaying()) {
            m_SoundManager->FadeOut(element, fadeOutDuration);
        } else {
            m_SoundManager->Stop(element);
        }
        QBLog::Log(c_Tag, "MusicManager stopped");
        Raise(m_OnMusicEnd, element);
    }
    m_CurrentElement = nullptr;
    if (eraseElementsToPlay) {
        m_ElementsToPlay.reset();
        m_ElementsLoopCount.clear();
        m_NextElementRef = ReferenceKey();
    }
}

void MusicManager::ChangeVolume(float newVolume, float duration) {
    if (m_SoundManager && m_CurrentElement && m_CurrentElement->IsPlaying()) {
        m_SoundManager->ChangeVolume(m_CurrentElement, newVolume, duration);
    }
}

void MusicManager::SetLowVolume(float volume, float fade) {
    // A second call while the volume is lowered is ignored; otherwise m_OldVolume would take the
    // lowered value and ResetVolume could not return to the first one.
    if (m_InLevelPreview) {
        return;
    }
    m_OldVolume = m_CurrentElement ? m_CurrentElement->Volume() : 0.0f;
    ChangeVolume(volume, fade);
    m_InLevelPreview = true;
}

void MusicManager::SetLowVolume() {
    // With the present constants this is 0.6 * 0.4 = 0.24, reached over 2 seconds.
    SetLowVolume(c_MasterVolume * c_PreviewMusicVolume, c_PreviewVolumeChangeDuration);
}

void MusicManager::ResetVolume() {
    if (!m_InLevelPreview) {
        return;
    }
    ChangeVolume(m_OldVolume, c_PreviewVolumeChangeDuration);
    m_InLevelPreview = false;
}

void MusicManager::SetMuted(bool muted) {
    m_Muted = muted;
    if (m_CurrentElement) {
        // Unmuting sets full volume, not the volume the element had before the mute.
        m_CurrentElement->SetVolume(muted ? 0.0f : 1.0f);
    }
}

bool MusicManager::IsPlaying() const {
    return m_CurrentElement && m_CurrentElement->IsPlaying();
}

float MusicManager::Volume() const {
    return m_CurrentElement ? m_CurrentElement->Volume() : 0.0f;
}

}  // namespace ZADidaz::Sound
