#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace Quorvel {

class SoundFile;

/// What the preview player needs of the selected song: the catalogue's song answers it.
class IPreviewSong {
public:
    virtual ~IPreviewSong() = default;

    virtual void InitPreview() = 0;
    virtual void UpdatePreview() = 0;
    /// The song's preview file; null while it has none.
    virtual std::shared_ptr<SoundFile> AudioPreview() const = 0;
};

/// Plays the selected song's preview once with a short fade-in, and again whenever it has ended, until it is
/// stopped. Main thread only.
class AudioPreview : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AudioPreview>& type);

    void StartPreview();
    void Play();
    void ChangePreview();
    void StopPreview();
    bool IsPlaying() const;
    void Pause(bool pause);

    /// The song that the selection variable holds; set by whoever follows the selection.
    void SetSelectedSingable(std::shared_ptr<IPreviewSong> song) { m_SelectedSingable = std::move(song); }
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
    std::shared_ptr<IPreviewSong> m_SelectedSingable;
    float m_PreviewVolume = 1.0f;
    bool m_Enabled = false;
};

}  // namespace Quorvel
