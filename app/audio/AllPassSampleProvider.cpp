/*
 * Selects the all-pass design and hands the source to the filtered base, which builds one biquad
 * per channel and does the reading.
 */
#include "app/audio/AllPassSampleProvider.h"

namespace QBGame::Audio {

AllPassSampleProvider::AllPassSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float centreFrequency,
                                             float qualityFactor)
    : FilteredSampleProvider(std::move(sourceProvider), Engine::Audio::Biquad::Shape::AllPass, centreFrequency,
                             qualityFactor) {}

}  // namespace QBGame::Audio
