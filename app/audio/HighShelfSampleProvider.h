#pragma once

#include "app/audio/FilteredSampleProvider.h"

namespace QBGame::Audio {

/// Raises or lowers what lies above the cut-off by a gain in decibels.
class HighShelfSampleProvider : public FilteredSampleProvider {
public:
    HighShelfSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float cutOffFrequency, float shelfSlope,
                            float gain);
};

}  // namespace QBGame::Audio
