#pragma once

#include <memory>
#include <vector>

#include "engine/audio/files/SoundDecoder.h"
#include "engine/audio/mixer/Sound.h"

namespace Engine::Audio {

/// A sound that stays compressed and is decoded as the mixer reads it. Meant for one channel at a time: a second one
/// works, but makes the decoder seek for every block.
class StreamedSound : public Sound {
public:
    explicit StreamedSound(std::unique_ptr<SoundDecoder> decoder);

    void Read(std::int64_t first, std::span<float> samples) override;

private:
    std::unique_ptr<SoundDecoder> m_Decoder;
    // The frames read last, which end where the decoder stands. Consecutive reads overlap by a few frames.
    std::vector<float> m_Window;
    std::int64_t m_WindowStart = 0;
};

}  // namespace Engine::Audio
