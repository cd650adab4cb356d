/*
 * Builds a stereo low-pass and a five-band equaliser from Biquad filters. Configure redesigns the
 * filters from the parameters, and ProcessFrame sends each side through its own ones, because
 * their memory belongs to one signal.
 */
#include "engine/audio/effects/Filters.h"

#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {
namespace {

// Stages counts the equal filters run in a row, each of which adds 12 dB per octave for the
// passes: the 48 dB kinds take four. With 0 stages the shape is not used.
struct BandDesign {
    Biquad::Shape Shape;
    int Stages;
};

// In the order of MultibandEq::Kinds.
constexpr BandDesign c_BandDesigns[] = {
    {Biquad::Shape::AllPass, 0},  {Biquad::Shape::LowPass, 1},  {Biquad::Shape::LowPass, 2},
    {Biquad::Shape::LowPass, 4},  {Biquad::Shape::HighPass, 1}, {Biquad::Shape::HighPass, 2},
    {Biquad::Shape::HighPass, 4}, {Biquad::Shape::LowShelf, 1}, {Biquad::Shape::HighShelf, 1},
    {Biquad::Shape::Peaking, 1},
};

}  // namespace

LowPass::LowPass() : Effect({{10.0f, 22000.0f, 5000.0f}, {0.5f, 10.0f, 1.0f}}) {}

void LowPass::Configure() {
    m_Left.Design(Biquad::Shape::LowPass, c_MixRate, Parameter(CutoffHz), Parameter(Resonance));
    m_Right.Design(Biquad::Shape::LowPass, c_MixRate, Parameter(CutoffHz), Parameter(Resonance));
}

void LowPass::ProcessFrame(float& left, float& right) {
    left = m_Left.Process(left);
    right = m_Right.Process(right);
}

MultibandEq::MultibandEq() : Effect(Ranges()) {}

// The order within a band must match the Parameters enum: the Q of band 2 has the index 2 * 4 + 2
// = 10. It is static because it runs before the base class is constructed.
std::vector<Effect::Range> MultibandEq::Ranges() {
    std::vector<Range> ranges;
    for (int band = 0; band < c_Bands; ++band) {
        ranges.push_back({Off, Peak, Off});
        ranges.push_back({20.0f, 22000.0f, 1000.0f});
        ranges.push_back({0.1f, 10.0f, 0.707f});
        ranges.push_back({-30.0f, 30.0f, 0.0f});
    }
    return ranges;
}

void MultibandEq::Configure() {
    int first = 0;
    for (Band& band : m_Bands) {
        // The fraction is dropped, and the range Off to Peak keeps the index inside c_BandDesigns.
        const auto kind = static_cast<int>(Parameter(first + Kind));
        const BandDesign design = c_BandDesigns[kind];
        // A shelf has no Q; slope 1 is the steepest that does not overshoot.
        const float width = kind == LowShelf || kind == HighShelf ? 1.0f : Parameter(first + Q);
        const float frequency = Parameter(first + FrequencyHz);
        const float gain = Parameter(first + GainDb);
        band.Stages = design.Stages;
        for (int stage = 0; stage < band.Stages; ++stage) {
            band.Left[stage].Design(design.Shape, c_MixRate, frequency, width, gain);
            band.Right[stage].Design(design.Shape, c_MixRate, frequency, width, gain);
        }
        first += c_BandParameters;
    }
}

void MultibandEq::ProcessFrame(float& left, float& right) {
    for (Band& band : m_Bands) {
        // Each stage filters the output of the one before. At Q 0.707 a pass loses 3 dB per stage
        // at its cut-off, so four stages lose 12 dB there.
        for (int stage = 0; stage < band.Stages; ++stage) {
            left = band.Left[stage].Process(left);
            right = band.Right[stage].Process(right);
        }
    }
}

}  // namespace Engine::Audio
