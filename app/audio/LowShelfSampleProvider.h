#pragma once

#include "app/audio/FilteredSampleProvider.h"

namespace QBGame::Audio {

/// Raises or lowers what lies below the cut-off by a gain in decibels.
class LowShelfSampleProvider : public FilteredSampleProvider {
public:
    LowShelfSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float cutOffFrequency, float shelfSlope,
                           float gain);
};

}  // namespace QBGame::Audio
