/*
 * Writes one microphone's samples to a WAV file and keeps a decaying peak of them for a level bar.
 */
#include "standins/console/Recording.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace StandIns {
namespace {

constexpr int c_ConsoleRate = 48000;
constexpr int c_MeterCells = 14;
constexpr float c_MeterRangeDecibels = 48.0f;
constexpr float c_MeterFall = 0.5f;

}  // namespace

void Recording::Add(std::span<const std::int16_t> samples) {
    // Opened with the first samples, so a microphone that is never heard leaves the file
    // untouched.
    if (!m_File) {
        SF_INFO format{.samplerate = c_ConsoleRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        SNDFILE* file = sf_open(m_Path.c_str(), SFM_WRITE, &format);
        if (!file) {
            throw std::runtime_error("cannot write " + m_Path.string());
        }
        m_File.reset(file, &sf_close);
        // Keeps the header up to date with each write, so the file can be played while recording
        // goes on.
        sf_command(file, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    }
    m_SampleCount += sf_write_short(m_File.get(), samples.data(), std::ssize(samples));
    for (const std::int16_t sample : samples) {
        m_Peak = std::max(m_Peak, std::abs(static_cast<float>(sample)) / INT16_MAX);
    }
}

std::string Recording::NextMeter() {
    // Measured in decibels below full scale: a peak of 1 fills all 14 cells, 0.1 is -20 dB and
    // gives 8.17, which lights nine, and 0 gives minus infinity and so an empty bar.
    const float filled = c_MeterCells * (1.0f + 20.0f * std::log10(m_Peak) / c_MeterRangeDecibels);
    m_Peak *= c_MeterFall;
    std::string bar;
    for (int cell = 0; cell < c_MeterCells; ++cell) {
        bar += static_cast<float>(cell) < filled ? "█" : "·";
    }
    return bar;
}

}  // namespace StandIns
