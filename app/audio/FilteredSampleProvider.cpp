#include "app/audio/FilteredSampleProvider.h"

#include <cmath>
#include <stdexcept>

namespace QBGame::Audio {
namespace {

using Shape = Engine::Audio::Biquad::Shape;

/// A steep slope with a gain gives a shelf whose alpha is the root of a negative number, and a filter that only gives
/// NaN. Such a pair falls back on the steepest real shelf, slope 1.
float RealShelfSlope(float slope, float gain) {
    const double level = std::pow(10.0, gain / 40.0);
    const double square = (level + 1.0 / level) * (1.0 / slope - 1.0) + 2.0;
    return square < 0.0 ? 1.0f : slope;
}

}  // namespace

FilteredSampleProvider::FilteredSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, Shape shape,
                                               float frequency, float width, float gain)
    : m_SourceProvider(std::move(sourceProvider)) {
    if (!m_SourceProvider || !m_SourceProvider->WaveFormat()) {
        throw std::invalid_argument("A filter needs a source with a format");
    }
    const SampleFormat& format = *m_SourceProvider->WaveFormat();
    m_Channels = format.Channels;
    if (shape == Shape::LowShelf || shape == Shape::HighShelf) {
        width = RealShelfSlope(width, gain);
    }
    m_Filters.resize(static_cast<size_t>(m_Channels));
    for (Engine::Audio::Biquad& filter : m_Filters) {
        filter.Design(shape, format.SampleRate, frequency, width, gain);
    }
}

int FilteredSampleProvider::Read(std::span<float> buffer, int offset, int count) {
    const int n = m_SourceProvider->Read(buffer, offset, count);
    if (m_Channels <= 0) {
        return n;
    }
    for (int i = 0; i < n; ++i) {
        float& value = buffer[static_cast<size_t>(offset + i)];
        value = m_Filters[static_cast<size_t>(i % m_Channels)].Process(value);
    }
    return n;
}

}  // namespace QBGame::Audio
