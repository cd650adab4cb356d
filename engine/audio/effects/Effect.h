#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/audio/mixer/Dsp.h"

namespace Engine::Audio {

/// A built-in processor with numbered parameters. The main thread sets them; the mixer thread takes them up before its
/// next block.
class Effect : public Dsp {
public:
    Result SetParameter(int index, float value) override;
    float Parameter(int index) const { return m_Values.at(index); }

    void Process(std::span<float> samples) final;

protected:
    struct Range {
        float Lowest;
        float Highest;
        float Initial;
    };

    explicit Effect(std::vector<Range> ranges);

    /// Runs on the mixer thread after a parameter has changed.
    virtual void Configure() = 0;
    virtual void ProcessFrame(float& left, float& right) = 0;

    /// The share of the distance to its target that a follower with this time constant keeps per frame.
    static float Retention(float milliseconds);

private:
    const std::vector<Range> m_Ranges;
    std::vector<std::atomic<float>> m_Values;
    std::atomic<bool> m_Changed = true;
};

/// A built-in processor with its default parameters; null for DspType::Custom.
std::shared_ptr<Dsp> CreateDsp(DspType type);

}  // namespace Engine::Audio
