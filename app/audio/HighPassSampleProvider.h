#pragma once

#include "app/audio/FilteredSampleProvider.h"

namespace QBGame::Audio {

/// Lets through what lies above the cut-off.
class HighPassSampleProvider : public FilteredSampleProvider {
public:
    HighPassSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float cutOffFreq, float qualityFactor);
};

}  // namespace QBGame::Audio
