/*
 * Selects the peaking design and passes on the gain as well as Q; the filtered base tunes one
 * biquad per channel with them.
 */
#include "app/audio/PeakingEQSampleProvider.h"

namespace QBGame::Audio {

PeakingEQSampleProvider::PeakingEQSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float centreFrequency,
                                                 float qualityFactor, float gain)
    : FilteredSampleProvider(std::move(sourceProvider), Engine::Audio::Biquad::Shape::Peaking, centreFrequency,
                             qualityFactor, gain) {}

}  // namespace QBGame::Audio
