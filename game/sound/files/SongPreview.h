#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object/Object.h"
#include "engine/core/object/Ref.h"

namespace Quorvel {

class SoundFile;

/// A song's preview file: it plays looping on the master group and fades in and out. Its loudness and fade length
/// come from the game configuration, which the song catalogue reads when it makes the preview. Main thread only.
class SongPreview {
public:
    /// The configuration's `PreviewFadeDuration` (seconds) and `SongVolumePreview`.
    struct Tuning {
        float FadeDuration = 0.0f;
        float Volume = 1.0f;
    };

    SongPreview(Engine::Ref<Engine::Object> song, const std::string& path, Tuning tuning);

    /// Has a file, a song and a path.
    static bool IsValid(const SongPreview* preview);

    void Play(bool fadeIn);
    /// False when it was not playing. The fade-out runs on its own and ends in a stop.
    bool Stop(bool fadeOut);
    void Destroy();
    void SetVolume(float volume);

    const Engine::Ref<Engine::Object>& Song() const { return m_Song; }
    /// Absent without a file.
    std::optional<std::string> Path() const;
    bool IsPlaying() const;
    bool IsStopping() const;
    bool IsStopped() const;
    void SetOnPreviewStopped(std::function<void()> handler);
    std::function<void()> OnPreviewStopped() const;

    const std::shared_ptr<SoundFile>& File() const { return m_SoundFile; }

private:
    std::shared_ptr<SoundFile> m_SoundFile;
    Engine::Ref<Engine::Object> m_Song;
    float m_FadeDuration = 0.0f;
};

}  // namespace Quorvel
