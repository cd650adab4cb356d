/*
 * Selects the high-pass design and hands the source to the filtered base, which builds one biquad
 * per channel and does the reading.
 */
#include "app/audio/HighPassSampleProvider.h"

namespace QBGame::Audio {

HighPassSampleProvider::HighPassSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float cutOffFreq,
                                               float qualityFactor)
    : FilteredSampleProvider(std::move(sourceProvider), Engine::Audio::Biquad::Shape::HighPass, cutOffFreq,
                             qualityFactor) {}

}  // namespace QBGame::Audio
