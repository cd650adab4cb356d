/*
 * Makes test tones and sound files, and measures sample buffers so that audio tests can check
 * level, pitch and continuity with numbers. The measuring functions take one channel at a time, so
 * stereo output is first split with Side.
 */
#include "tests/support/audio/Signals.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/files/SoundWriter.h"

namespace Testing::Signals {
namespace {

constexpr double c_Turn = 2.0 * std::numbers::pi;

}  // namespace

std::vector<float> Sine(double frequency, float amplitude, int frames, int rate) {
    std::vector<float> samples(frames);
    for (int frame = 0; frame < frames; ++frame) {
        samples[frame] = amplitude * static_cast<float>(std::sin(c_Turn * frequency * frame / rate));
    }
    return samples;
}

std::shared_ptr<Engine::Audio::SampleSound> LoopedSine(double frequency, float amplitude, int rate) {
    // The sound lasts exactly one second, so a whole-number frequency completes whole cycles and
    // loops without a jump: 440 Hz ends after 440 cycles.
    auto sound = std::make_shared<Engine::Audio::SampleSound>(rate, 1, Sine(frequency, amplitude, rate, rate));
    sound->SetLoop(true);
    return sound;
}

// The left side sets the length, so the right must have at least as many samples.
std::vector<float> Interleave(std::span<const float> left, std::span<const float> right) {
    std::vector<float> stereo;
    for (std::size_t frame = 0; frame < left.size(); ++frame) {
        stereo.insert(stereo.end(), {left[frame], right[frame]});
    }
    return stereo;
}

// Side 0 is the left channel and 1 the right, in the order that Interleave writes them.
std::vector<float> Side(std::span<const float> stereo, int side) {
    std::vector<float> samples;
    for (std::size_t index = side; index < stereo.size(); index += 2) {
        samples.push_back(stereo[index]);
    }
    return samples;
}

std::filesystem::path WriteSound(const std::filesystem::path& path, std::span<const float> samples, int rate,
                                 int channels) {
    std::filesystem::create_directories(path.parent_path());
    Engine::Audio::SoundWriter(path, rate, channels).Write(samples);
    return path;
}

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Sums in double to limit rounding over long buffers. The mean divides by the sample count, so the
// input must not be empty.
float Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (const float sample : samples) {
        sum += double{sample} * sample;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Correlates the samples with one frequency under a Hann window, which reduces leakage from other
// tones. The window averages one half and a sine contributes half its amplitude, so the sum is
// about amplitude * count / 4, and the factor 4 undoes that: amplitude 0.5 over 48000 samples sums
// to 6000, and 4 * 6000 / 48000 = 0.5.
float AmplitudeAt(std::span<const float> samples, double frequency, int rate) {
    const auto count = static_cast<double>(samples.size());
    std::complex<double> sum;
    for (int frame = 0; frame < std::ssize(samples); ++frame) {
        const double hann = 0.5 - 0.5 * std::cos(c_Turn * frame / count);
        sum += hann * samples[frame] * std::polar(1.0, c_Turn * frequency * frame / rate);
    }
    return static_cast<float>(4.0 * std::abs(sum) / count);
}

double Frequency(std::span<const float> samples, int rate) {
    std::vector<double> crossings;
    for (int frame = 1; frame < std::ssize(samples); ++frame) {
        if (samples[frame - 1] < 0.0f && samples[frame] >= 0.0f) {
            // Interpolates between the two samples: -0.25 at frame 10 and 0.75 at frame 11 cross
            // at 11 - 0.75 / 1.0 = 10.25.
            crossings.push_back(frame - double{samples[frame]} / (samples[frame] - samples[frame - 1]));
        }
    }
    if (crossings.size() < 2) {
        return 0.0;
    }
    // N crossings enclose N - 1 periods; with fewer than two there is no period to measure, hence
    // the 0 above.
    return rate * static_cast<double>(crossings.size() - 1) / (crossings.back() - crossings.front());
}

// A pure sine satisfies x[n] = 2cos(w) * x[n-1] - x[n-2], so any remainder above 0.5% of the peak
// marks a break in the wave. The result counts frames, not separate events: one displaced sample
// enters three remainders and can add up to 3. Silence gives 0, as the comparison is strict.
int CountClicks(std::span<const float> samples, double frequency, int rate) {
    const double factor = 2.0 * std::cos(c_Turn * frequency / rate);
    const double tolerance = 0.005 * Peak(samples);
    int clicks = 0;
    for (std::size_t frame = 2; frame < samples.size(); ++frame) {
        clicks += std::abs(samples[frame] - factor * samples[frame - 1] + samples[frame - 2]) > tolerance ? 1 : 0;
    }
    return clicks;
}

}  // namespace Testing::Signals
