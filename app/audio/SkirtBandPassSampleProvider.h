#pragma once

#include "app/audio/FilteredSampleProvider.h"

namespace QBGame::Audio {

/// A band around the centre, with a skirt of constant gain: the peak gain is Q.
class SkirtBandPassSampleProvider : public FilteredSampleProvider {
public:
    SkirtBandPassSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, float centreFrequency,
                                float qualityFactor);
};

}  // namespace QBGame::Audio
