#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/scene/AudioClip.h"

namespace QBGame::Audio {

/// A clip decoded whole into memory, read forward from a position that can be moved. It has no format. Main thread
/// only.
class AudioClipSampleSource {
public:
    explicit AudioClipSampleSource(Engine::AudioClip& clip);

    bool CanSeek() const { return true; }
    int64_t Position() const { return m_SamplePosition; }
    /// Unchecked: a read past the end, or from before the start, gives nothing.
    void SetPosition(int64_t position) { m_SamplePosition = position; }
    /// Values, 0 when the clip did not load.
    int64_t Length() const { return m_AudioData ? static_cast<int64_t>(m_AudioData->size()) : 0; }

    int Read(std::span<float> buffer, int offset, int count);
    void Dispose() {}

private:
    std::optional<std::vector<float>> m_AudioData;
    int64_t m_SamplePosition = 0;
};

}  // namespace QBGame::Audio
