/*
 * Selects the high-shelf design; the filtered base takes the slope as its width, and replaces it
 * by 1 where no real shelf exists.
 */
#include "app/audio/HighShelfSampleProvider.h"

namespace QBGame::Audio {

HighShelfSampleProvider::HighShelfSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float cutOffFrequency,
                                                 float shelfSlope, float gain)
    : FilteredSampleProvider(std::move(sourceProvider), Engine::Audio::Biquad::Shape::HighShelf, cutOffFrequency,
                             shelfSlope, gain) {}

}  // namespace QBGame::Audio
