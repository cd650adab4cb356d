/*
 * Selects the low-shelf design; the filtered base takes the slope as its width, and replaces it by
 * 1 where no real shelf exists.
 */
#include "app/audio/LowShelfSampleProvider.h"

namespace QBGame::Audio {

LowShelfSampleProvider::LowShelfSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float cutOffFrequency,
                                               float shelfSlope, float gain)
    : FilteredSampleProvider(std::move(sourceProvider), Engine::Audio::Biquad::Shape::LowShelf, cutOffFrequency,
                             shelfSlope, gain) {}

}  // namespace QBGame::Audio
