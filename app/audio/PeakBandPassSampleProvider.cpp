/*
 * Selects the band-pass design with the fixed peak and leaves the gain at its default; the
 * filtered base does the reading, channel by channel.
 */
#include "app/audio/PeakBandPassSampleProvider.h"

namespace QBGame::Audio {

PeakBandPassSampleProvider::PeakBandPassSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider,
                                                       float centreFrequency, float qualityFactor)
    : FilteredSampleProvider(std::move(sourceProvider), Engine::Audio::Biquad::Shape::PeakBandPass, centreFrequency,
                             qualityFactor) {}

}  // namespace QBGame::Audio
