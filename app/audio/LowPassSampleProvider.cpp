/*
 * Selects the low-pass design and hands the source to the filtered base, which builds one biquad
 * per channel and does the reading.
 */
#include "app/audio/LowPassSampleProvider.h"

namespace QBGame::Audio {

LowPassSampleProvider::LowPassSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float cutOffFreq,
                                             float qualityFactor)
    : FilteredSampleProvider(std::move(sourceProvider), Engine::Audio::Biquad::Shape::LowPass, cutOffFreq,
                             qualityFactor) {}

}  // namespace QBGame::Audio
