/*
 * Drives a source's volume through a timer's callbacks and stops the source when the timer ends.
 * FadeOut takes an idle timer or adds one, then replaces both callbacks before starting it, so
 * nothing of the previous fade is left.
 */
#include "app/template/sound/AudioFader.h"

namespace QBGame::Sound {

void AudioFader::FadeOut(Engine::AudioSource* audioSource, float duration) {
    if (audioSource == nullptr || !audioSource->IsPlaying()) {
        return;
    }
    const std::shared_ptr<ZADidaz::QBTimer> timer = GetFreeQBTimer();
    const Engine::Ref<Engine::AudioSource> source = audioSource;
    const float baseVolume = audioSource->Volume();
    // The timer stores the callback below, so it is captured as a raw pointer; a shared one would
    // make the timer own itself. From a volume of 0.8, t = 0.5 sets 0.4.
    ZADidaz::QBTimer* rawTimer = timer.get();
    timer->SetValue = [source, rawTimer, baseVolume](float t) { FadeVolume(source, *rawTimer, baseVolume * t); };
    timer->OnEnd = [source] {
        if (source) {
            source->Stop();
        }
    };
    timer->StartTimer(duration, ZADidaz::ETimerStyle::Linear, false, ZADidaz::EDeltaTime::Scaled);
}

void AudioFader::Shutdown() {
    ZADidaz::QBObject::Shutdown();
    m_Timers.clear();
}

std::shared_ptr<ZADidaz::QBTimer> AudioFader::GetFreeQBTimer() {
    for (const auto& timer : m_Timers) {
        if (!timer->IsActive()) {
            return timer;
        }
    }
    m_Timers.push_back(AddQBComponent<ZADidaz::QBTimer>());
    return m_Timers.back();
}

void AudioFader::FadeVolume(const Engine::Ref<Engine::AudioSource>& audioSource, ZADidaz::QBTimer& timer,
                            float volume) {
    if (!audioSource) {
        return;
    }
    if (audioSource->IsPlaying()) {
        audioSource->SetVolume(volume);
        return;
    }
    timer.StopTimer(false);
}

}  // namespace QBGame::Sound
