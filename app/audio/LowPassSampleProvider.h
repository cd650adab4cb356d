#pragma once

#include "app/audio/FilteredSampleProvider.h"

namespace QBGame::Audio {

/// Lets through what lies below the cut-off.
class LowPassSampleProvider : public FilteredSampleProvider {
public:
    LowPassSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float cutOffFreq, float qualityFactor);
};

}  // namespace QBGame::Audio
