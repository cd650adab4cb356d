#pragma once

#include "app/audio/FilteredSampleProvider.h"

namespace QBGame::Audio {

/// Takes out a narrow band around the centre.
class NotchSampleProvider : public FilteredSampleProvider {
public:
    NotchSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float centreFrequency, float qualityFactor);
};

}  // namespace QBGame::Audio
