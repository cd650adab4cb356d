#pragma once

#include <memory>
#include <vector>

#include "app/audio/ISampleProvider.h"

namespace QBGame::Audio {

/// Adds providers of one format value by value, in the order they were given, without scaling: the sum may leave the
/// range -1 to 1. A read gives as many values as the longest source. Main thread only.
class MixingSampleProvider : public ISampleProvider {
public:
    /// Throws std::invalid_argument when there is no source or the formats differ.
    explicit MixingSampleProvider(std::vector<std::unique_ptr<ISampleProvider>> sources);

    const std::optional<SampleFormat>& WaveFormat() const override { return m_Sources.front()->WaveFormat(); }
    int Read(std::span<float> buffer, int offset, int count) override;

private:
    std::vector<std::unique_ptr<ISampleProvider>> m_Sources;
    std::vector<float> m_Scratch;
};

}  // namespace QBGame::Audio
