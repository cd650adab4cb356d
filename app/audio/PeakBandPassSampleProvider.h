#pragma once

#include "app/audio/FilteredSampleProvider.h"

namespace QBGame::Audio {

/// A band around the centre, with a peak gain of 0 dB.
class PeakBandPassSampleProvider : public FilteredSampleProvider {
public:
    PeakBandPassSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float centreFrequency,
                               float qualityFactor);
};

}  // namespace QBGame::Audio
