#pragma once

#include "app/audio/FilteredSampleProvider.h"

namespace QBGame::Audio {

/// Keeps every level and turns the phase around the centre.
class AllPassSampleProvider : public FilteredSampleProvider {
public:
    AllPassSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float centreFrequency, float qualityFactor);
};

}  // namespace QBGame::Audio
