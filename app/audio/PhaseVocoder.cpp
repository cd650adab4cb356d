/*
 * Gathers samples into overlapping windowed frames and rebuilds each frame with its frequencies
 * scaled. Each full frame is analysed into a magnitude and a true frequency per bin, moved to new
 * bins, and synthesised into an accumulator that overlaps the frames. The phases of the last frame
 * and the running output phases link one frame to the next, so an instance must see one channel's
 * samples in order.
 */
#include "app/audio/PhaseVocoder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace QBGame::Audio {
namespace {

constexpr double c_Pi = std::numbers::pi;
/// How far, in hertz, a harmonic must stand above its neighbourhood: more than a window's side lobes, less than the
/// spacing of a high voice's harmonics.
constexpr float c_PeakReach = 80.0f;
/// Keeps the envelope's quotient finite in silence.
constexpr float c_EnvelopeFloor = 1e-9f;

}  // namespace

// With a frame of 1024 and an oversampling of 4, the step is 256, the latency 768, and there are
// 513 bins. The rover starts at the latency, so the first frame runs after one step of input. The
// sizes taken from m_Bins rely on its being declared before those vectors.
PhaseVocoder::PhaseVocoder(int frameSize, int oversampling, float sampleRate)
    : m_FrameSize(frameSize),
      m_Oversampling(oversampling),
      m_StepSize(frameSize / oversampling),
      m_SampleRate(sampleRate),
      m_Fft(frameSize),
      m_Rover(frameSize - frameSize / oversampling),
      m_InFifo(static_cast<size_t>(frameSize)),
      m_OutFifo(static_cast<size_t>(frameSize)),
      m_Window(static_cast<size_t>(frameSize)),
      m_Frame(static_cast<size_t>(frameSize)),
      m_Bins(static_cast<size_t>(frameSize / 2 + 1)),
      m_LastPhase(m_Bins.size()),
      m_SumPhase(m_Bins.size()),
      m_OutputAccumulator(static_cast<size_t>(2 * frameSize)),
      m_AnalysedMagnitude(m_Bins.size()),
      m_AnalysedFrequency(m_Bins.size()),
      m_SynthesisedMagnitude(m_Bins.size()),
      m_SynthesisedFrequency(m_Bins.size()),
      m_Envelope(m_Bins.size()) {
    for (int k = 0; k < frameSize; ++k) {
        m_Window[static_cast<size_t>(k)] = static_cast<float>(-0.5 * std::cos(2.0 * c_Pi * k / frameSize) + 0.5);
    }
}

// The rover runs from the latency to the frame's end, 768 to 1023 in a frame of 1024 with step
// 256, while the output is read from 0 to 255. It lives on between calls, so the block size does
// not matter.
void PhaseVocoder::Process(std::span<float> samples) {
    const int latency = Latency();
    for (float& sample : samples) {
        m_InFifo[static_cast<size_t>(m_Rover)] = sample;
        sample = m_OutFifo[static_cast<size_t>(m_Rover - latency)];
        ++m_Rover;
        if (m_Rover >= m_FrameSize) {
            m_Rover = latency;
            ProcessFrame();
        }
    }
}

void PhaseVocoder::ProcessFrame() {
    Analyse();
    // Needs the magnitudes from Analyse, and must come before Shift, which divides by the
    // envelope.
    if (m_Formant > 0.0f) {
        EstimateEnvelope();
    }
    Shift();
    Synthesise();

    // No later frame adds to the first step of the accumulator, so it is ready to go out.
    // Accumulator and input then both move down one step, which keeps the overlap and frees the
    // input's end for new samples.
    const auto step = static_cast<size_t>(m_StepSize);
    std::copy_n(m_OutputAccumulator.begin(), step, m_OutFifo.begin());
    std::copy(m_OutputAccumulator.begin() + static_cast<std::ptrdiff_t>(step), m_OutputAccumulator.end(),
              m_OutputAccumulator.begin());
    std::fill(m_OutputAccumulator.end() - static_cast<std::ptrdiff_t>(step), m_OutputAccumulator.end(), 0.0f);
    std::copy(m_InFifo.begin() + static_cast<std::ptrdiff_t>(step), m_InFifo.end(), m_InFifo.begin());
}

void PhaseVocoder::Analyse() {
    for (size_t k = 0; k < m_Frame.size(); ++k) {
        m_Frame[k] = m_InFifo[k] * m_Window[k];
    }
    m_Fft.Forward(m_Frame, m_Bins);
    const double frequencyPerBin = m_SampleRate / m_FrameSize;
    // The phase that bin 1 gains in one step; bin k gains k times as much. With step 256 and frame
    // 1024 it is pi / 2.
    const double expected = 2.0 * c_Pi * m_StepSize / m_FrameSize;
    for (size_t k = 0; k < m_Bins.size(); ++k) {
        const double phase = std::arg(m_Bins[k]);
        double difference = phase - m_LastPhase[k];
        m_LastPhase[k] = static_cast<float>(phase);
        difference -= static_cast<double>(k) * expected;
        // Brings the difference back into -pi to pi.
        auto turns = static_cast<long>(difference / c_Pi);
        // Rounds an odd count away from zero to an even one, since only whole turns of 2 pi may
        // go: 3.5 pi gives 3, then 4, and leaves -0.5 pi.
        turns += turns >= 0 ? (turns & 1) : -(turns & 1);
        difference -= c_Pi * static_cast<double>(turns);
        // In bins: an oversampling of 4 and a difference of 0.25 pi give 0.5, so bin 10 really
        // holds a frequency of 10.5 bins.
        const double deviation = m_Oversampling * difference / (2.0 * c_Pi);
        m_AnalysedMagnitude[k] = 2.0f * std::abs(m_Bins[k]);
        m_AnalysedFrequency[k] = static_cast<float>((static_cast<double>(k) + deviation) * frequencyPerBin);
    }
}

void PhaseVocoder::Shift() {
    std::fill(m_SynthesisedMagnitude.begin(), m_SynthesisedMagnitude.end(), 0.0f);
    std::fill(m_SynthesisedFrequency.begin(), m_SynthesisedFrequency.end(), 0.0f);
    const bool separate = m_Formant > 0.0f;
    const size_t last = m_Bins.size() - 1;
    for (size_t k = 0; k < m_Bins.size(); ++k) {
        // Truncates: at pitch 1.5, bin 5 goes to 7. At pitch 0.5, bins 4 and 5 both go to 2, where
        // their magnitudes add up and the later frequency stands.
        const auto index = static_cast<size_t>(static_cast<float>(k) * m_Pitch);
        if (index > last) {
            continue;
        }
        const float magnitude = m_AnalysedMagnitude[k];
        // Only the harmonics move with the pitch; the envelope is put back below, stretched by the formant factor.
        m_SynthesisedMagnitude[index] += separate ? magnitude / m_Envelope[k] : magnitude;
        m_SynthesisedFrequency[index] = m_AnalysedFrequency[k] * m_Pitch;
    }
    if (separate) {
        for (size_t k = 0; k < m_Bins.size(); ++k) {
            // At a formant factor of 2, bin 10 takes the envelope of bin 5, so the envelope's
            // peaks move up to twice their frequency.
            m_SynthesisedMagnitude[k] *= EnvelopeAt(static_cast<float>(k) / m_Formant);
        }
    }
}

// Runs Analyse backwards: each frequency becomes a distance from its bin's centre, then a phase
// advance over one step. The advances add up in m_SumPhase, so a partial runs on smoothly from
// frame to frame.
void PhaseVocoder::Synthesise() {
    const double frequencyPerBin = m_SampleRate / m_FrameSize;
    const double expected = 2.0 * c_Pi * m_StepSize / m_FrameSize;
    for (size_t k = 0; k < m_Bins.size(); ++k) {
        double deviation = m_SynthesisedFrequency[k] - static_cast<double>(k) * frequencyPerBin;
        deviation /= frequencyPerBin;
        const double advance = 2.0 * c_Pi * deviation / m_Oversampling + static_cast<double>(k) * expected;
        // Wrapping keeps the sum small; a float that grew without end would lose the fine part of
        // the phase.
        m_SumPhase[k] = static_cast<float>(std::remainder(m_SumPhase[k] + advance, 2.0 * c_Pi));
        m_Bins[k] = std::polar(m_SynthesisedMagnitude[k], m_SumPhase[k]);
    }
    m_Fft.Inverse(m_Bins, m_Frame);
    // The real inverse counts each positive frequency twice, where the method's complex one counts it once.
    const double scale = 1.0 / (0.5 * m_FrameSize * m_Oversampling);
    for (size_t k = 0; k < m_Frame.size(); ++k) {
        m_OutputAccumulator[k] += static_cast<float>(m_Window[k] * m_Frame[k] * scale);
    }
}

void PhaseVocoder::EstimateEnvelope() {
    // The harmonics are the peaks that stand highest within a reach; between them the envelope runs straight on a
    // scale of decibels, so that each harmonic keeps its own level however steep the formant.
    const int reach = std::max(1, static_cast<int>(c_PeakReach * m_FrameSize / m_SampleRate));
    const int count = static_cast<int>(m_Bins.size());
    const auto magnitude = [this](int k) { return m_AnalysedMagnitude[static_cast<size_t>(k)]; };
    std::vector<int>& peaks = m_Peaks;
    peaks.clear();
    for (int k = 0; k < count; ++k) {
        const int from = std::max(0, k - reach);
        const int to = std::min(count - 1, k + reach);
        const auto highest = std::max_element(m_AnalysedMagnitude.begin() + from, m_AnalysedMagnitude.begin() + to + 1);
        // max_element gives the first of equal values, so a flat top counts as one peak. The floor
        // keeps zero out of the logarithms below.
        if (highest - m_AnalysedMagnitude.begin() == k && magnitude(k) > c_EnvelopeFloor) {
            peaks.push_back(k);
        }
    }
    // Reached only when no bin rises above the floor; the envelope still has to be a divisor other
    // than zero.
    if (peaks.empty()) {
        std::fill(m_Envelope.begin(), m_Envelope.end(), c_EnvelopeFloor);
        return;
    }
    for (int k = 0; k <= peaks.front(); ++k) {
        m_Envelope[static_cast<size_t>(k)] = magnitude(peaks.front());
    }
    for (size_t p = 0; p + 1 < peaks.size(); ++p) {
        const int from = peaks[p];
        const int to = peaks[p + 1];
        const double low = std::log(magnitude(from));
        const double high = std::log(magnitude(to));
        for (int k = from; k <= to; ++k) {
            const double t = static_cast<double>(k - from) / (to - from);
            // Halfway between peaks of 1 and 0.01 this gives 0.1, where a linear mean would give
            // about 0.5.
            m_Envelope[static_cast<size_t>(k)] = static_cast<float>(std::exp(low + t * (high - low)));
        }
    }
    // Beyond the outer peaks there is nothing to interpolate towards, so the envelope stays level.
    for (int k = peaks.back(); k < count; ++k) {
        m_Envelope[static_cast<size_t>(k)] = magnitude(peaks.back());
    }
}

// Interpolates linearly: bin 2.25 between values 4 and 8 gives 5. The early return for the last
// bin keeps below + 1 inside the vector.
float PhaseVocoder::EnvelopeAt(float bin) const {
    const auto last = static_cast<float>(m_Envelope.size() - 1);
    if (bin >= last) {
        return m_Envelope.back();
    }
    const auto below = static_cast<size_t>(bin);
    const float fraction = bin - static_cast<float>(below);
    return m_Envelope[below] + fraction * (m_Envelope[below + 1] - m_Envelope[below]);
}

}  // namespace QBGame::Audio
