/*
 * Selects the band-pass design whose peak follows Q, and leaves the gain at its default; the
 * filtered base does the reading, channel by channel.
 */
#include "app/audio/SkirtBandPassSampleProvider.h"

namespace QBGame::Audio {

SkirtBandPassSampleProvider::SkirtBandPassSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider,
                                                         float centreFrequency, float qualityFactor)
    : FilteredSampleProvider(std::move(sourceProvider), Engine::Audio::Biquad::Shape::SkirtBandPass, centreFrequency,
                             qualityFactor) {}

}  // namespace QBGame::Audio
