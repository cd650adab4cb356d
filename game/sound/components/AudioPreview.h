#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "game/songs/linkers/SongVariables.h"

namespace Quorvel {

class SoundFile;

/// Plays the preview of the song that the selection variable holds, once with a short fade-in, and again whenever
/// it has ended, until it is stopped. A song without a preview file plays nothing. Main thread only.
class AudioPreview : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AudioPreview>& type);

    void StartPreview();
    void Play();
    void ChangePreview();
    void StopPreview();
    bool IsPlaying() const;
    void Pause(bool pause);

    /// The variable that holds the selected song; content sets it.
    void SetSelectedSingable(DataAssets::Variables::SingableVariable* variable) { m_SelectedSingable = variable; }
    /// The level that the fade-in reaches; the configuration's `SongVolumePreview` from its creation on.
    void SetPreviewVolume(float volume) { m_PreviewVolume = volume; }
    float PreviewVolume() const { return m_PreviewVolume; }

    const std::shared_ptr<SoundFile>& Sound() const { return m_Sound; }
    bool Enabled() const { return m_Enabled; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<SoundFile> m_Sound;
    Engine::Ref<Singable> SelectedSong() const;

    Engine::Ref<DataAssets::Variables::SingableVariable> m_SelectedSingable;
    float m_PreviewVolume = 1.0f;
    bool m_Enabled = false;
};

}  // namespace Quorvel
