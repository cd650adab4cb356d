/*
 * Selects the notch design and hands the source to the filtered base, which builds one biquad per
 * channel and does the reading.
 */
#include "app/audio/NotchSampleProvider.h"

namespace QBGame::Audio {

NotchSampleProvider::NotchSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float centreFrequency,
                                         float qualityFactor)
    : FilteredSampleProvider(std::move(sourceProvider), Engine::Audio::Biquad::Shape::Notch, centreFrequency,
                             qualityFactor) {}

}  // namespace QBGame::Audio
