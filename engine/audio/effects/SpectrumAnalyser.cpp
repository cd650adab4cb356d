/*
 * Records the passing signal in a circular history and computes a magnitude spectrum of its latest
 * window on request. Process only copies samples and advances a frame count; Spectrum reads back
 * from that count, applies a Hann window and transforms one side.
 */
#include "engine/audio/effects/SpectrumAnalyser.h"

#include <kiss_fftr.h>

#include <bit>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {
namespace {

constexpr int c_ShortestWindow = 128;
constexpr int c_LongestWindow = 16384;
// Twice the window, so that the mixer writes elsewhere while a window is read.
constexpr int c_HistoryFrames = 2 * c_LongestWindow;

}  // namespace

SpectrumAnalyser::SpectrumAnalyser()
    : m_History(c_MixRate, c_MixChannels, std::vector<float>(c_HistoryFrames * c_MixChannels)) {}

Result SpectrumAnalyser::SetParameter(int index, float value) {
    // NaN fails both comparisons. This test also has to precede the cast below, which is undefined
    // for values that do not fit. The cast drops a fraction, so 2048.5 counts as 2048.
    const bool inRange = value >= c_ShortestWindow && value <= c_LongestWindow;
    if (index != WindowSize || !inRange || !std::has_single_bit(static_cast<unsigned>(value))) {
        return Result::InvalidParameter;
    }
    m_Window = static_cast<int>(value);
    return Result::Ok;
}

void SpectrumAnalyser::Process(std::span<float> samples) {
    m_History.WriteAround(m_Written, samples);
    // Advances after the write, so that the count covers only frames already stored.
    m_Written += std::ssize(samples) / c_MixChannels;
}

std::vector<float> SpectrumAnalyser::Spectrum(int side) {
    const std::int64_t written = m_Written;
    if (written == 0 || side < 0 || side >= c_MixChannels) {
        return {};
    }
    std::vector<float> frames(m_Window * c_MixChannels);
    // Adding the history's length keeps the position positive early on: 512 frames written and a
    // window of 2048 give 512 + 32768 - 2048 = 31232.
    m_History.ReadAround(written + c_HistoryFrames - m_Window, frames);

    std::vector<float> windowed(m_Window);
    for (int i = 0; i < m_Window; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / m_Window);
        windowed[i] = frames[i * c_MixChannels + side] * static_cast<float>(hann);
    }
    const auto release = [](kiss_fftr_state* plan) { kiss_fftr_free(plan); };
    const std::unique_ptr<kiss_fftr_state, decltype(release)> plan(kiss_fftr_alloc(m_Window, 0, nullptr, nullptr));
    std::vector<kiss_fft_cpx> bins(m_Window / 2 + 1);
    kiss_fftr(plan.get(), windowed.data(), bins.data());

    std::vector<float> magnitudes(m_Window / 2);
    for (std::size_t i = 0; i < magnitudes.size(); ++i) {
        // A full-scale sine sums to half the window, and the Hann taper halves that again: 512 for
        // 2048 frames, times 4 / 2048, is 1.
        magnitudes[i] = std::hypot(bins[i].r, bins[i].i) * 4.0f / static_cast<float>(m_Window);
    }
    return magnitudes;
}

}  // namespace Engine::Audio
