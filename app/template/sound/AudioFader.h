#pragma once

#include <memory>
#include <vector>

#include "engine/audio/scene/AudioSource.h"
#include "framework/object/QBObject.h"
#include "framework/timers/QBTimer.h"

namespace QBGame::Sound {

/// Fades playing sources out over scaled game time, on timers that it reuses once they are idle. A fade stops its
/// source at the end; one whose source falls silent by itself ends without stopping anything.
class AudioFader : public ZADidaz::QBObject {
public:
    /// Seconds of scaled game time; 0 or less stops the source at once. A silent source is left alone.
    void FadeOut(Engine::AudioSource* audioSource, float duration = 0.1f);

    /// Ends every running fade at once, stopping its source.
    void Shutdown() override;

    int TimerCount() const { return static_cast<int>(m_Timers.size()); }

private:
    std::shared_ptr<ZADidaz::QBTimer> GetFreeQBTimer();
    static void FadeVolume(const Engine::Ref<Engine::AudioSource>& audioSource, ZADidaz::QBTimer& timer, float volume);

    std::vector<std::shared_ptr<ZADidaz::QBTimer>> m_Timers;
};

}  // namespace QBGame::Sound
