#pragma once

#include "app/audio/FilteredSampleProvider.h"

namespace QBGame::Audio {

/// Raises or lowers a band around the centre by a gain in decibels.
class PeakingEQSampleProvider : public FilteredSampleProvider {
public:
    PeakingEQSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float centreFrequency, float qualityFactor,
                            float gain);
};

}  // namespace QBGame::Audio
