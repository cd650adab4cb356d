#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/managers/QBManager.h"
#include "framework/object/ReferenceKey.h"
#include "framework/sound/AudioElement.h"

namespace ZADidaz::Sound {

class SoundManager;

/// Plays one music at a time through the sound manager: at once, after a delay, or as a playlist in which each music
/// plays a set number of times with a pause between plays. Every music fades in over its first second and out over
/// its last, and fades out over a second when stopped. A music is a clip key of the sound manager. A title lists it
/// among its managers, whose Update drives it. Main thread only.
class MusicManager : public QBManager<MusicManager> {
public:
    static constexpr const char* c_Tag = "MusicManager";
    static constexpr float c_ChangeToPauseDuration = 0.4f;
    static constexpr float c_MasterVolume = 0.6f;
    static constexpr float c_PreviewMusicVolume = 0.4f;
    static constexpr float c_PreviewVolumeChangeDuration = 2.0f;
    static constexpr float c_FadeDuration = 1.0f;

    using ElementPtr = std::shared_ptr<AudioElement>;
    using MusicEventDlg = std::function<void(const ElementPtr& element)>;

    void Initialize() override;
    void Update() override;
    void Shutdown() override;

    void PlayMusic(const ReferenceKey& reference);
    void PlayMusicWithDelay(const ReferenceKey& reference, float delay);
    void PlayLoopMusic(const ReferenceKey& reference);
    void PlayLoopMusic(const ReferenceKey& reference, float startDelay, float switchDelay);
    void SwitchMusics(const std::optional<std::vector<ReferenceKey>>& references, float startDelay, float switchDelay);
    void SwitchMusics(const std::optional<std::vector<ReferenceKey>>& references,
                      const std::optional<std::vector<int>>& loopsCount, float startDelay, float switchDelay);

    void Stop(bool eraseElementsToPlay);
    void Stop(float fadeOutDuration, bool eraseElementsToPlay);

    void ChangeVolume(float newVolume, float duration);
    void SetLowVolume(float volume, float fade);
    void SetLowVolume();
    void ResetVolume();

    bool Muted() const { return m_Muted; }
    void SetMuted(bool muted);
    bool IsPlaying() const;
    float Volume() const;
    bool LoopMusic() const { return m_LoopMusic; }
    void SetLoopMusic(bool loop) { m_LoopMusic = loop; }
    static float MasterVolume() { return c_MasterVolume; }
    /// Each assignment adds a handler; none is replaced.
    void SetOnMusicStart(MusicEventDlg handler) { m_OnMusicStart.push_back(std::move(handler)); }
    void SetOnMusicEnd(MusicEventDlg handler) { m_OnMusicEnd.push_back(std::move(handler)); }

    const ElementPtr& CurrentElement() const { return m_CurrentElement; }

private:
    static void Raise(const std::vector<MusicEventDlg>& handlers, const ElementPtr& element);

    std::shared_ptr<SoundManager> m_SoundManager;
    ElementPtr m_CurrentElement;
    ReferenceKey m_NextElementRef;
    float m_TimeToStartPlaying = 0.0f;
    std::optional<std::vector<ReferenceKey>> m_ElementsToPlay;
    std::vector<int> m_ElementsLoopCount;
    float m_MusicPauseDelay = 0.0f;
    int m_CurrentElementIndex = 0;
    int m_LoopCounter = 0;
    float m_OldVolume = 0.0f;
    bool m_InLevelPreview = false;
    bool m_Muted = false;
    bool m_LoopMusic = true;
    std::vector<MusicEventDlg> m_OnMusicStart;
    std::vector<MusicEventDlg> m_OnMusicEnd;
};

}  // namespace ZADidaz::Sound
