#pragma once

#include <optional>
#include <span>

#include "app/audio/SampleFormat.h"

namespace QBGame::Audio {

/// A stream of interleaved float samples that is read forward, block by block.
class ISampleProvider {
public:
    virtual ~ISampleProvider() = default;

    /// None when the stream has nothing to give, as a clip that did not load.
    virtual const std::optional<SampleFormat>& WaveFormat() const = 0;
    /// Fills buffer[offset, offset + count) as far as the stream goes, and returns how many values it wrote; 0 at the
    /// end.
    virtual int Read(std::span<float> buffer, int offset, int count) = 0;
};

}  // namespace QBGame::Audio
