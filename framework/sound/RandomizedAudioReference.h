#pragma once

#include "framework/sound/MultiAudioReference.h"

namespace ZADidaz::Sound {

/// A multi-clip reference whose elements keep their source and clip after a stop, ready for the next draw.
class RandomizedAudioReference : public MultiAudioReference {
public:
    using MultiAudioReference::MultiAudioReference;

    void InitializeAudioElement(AudioElement& audioElement) override;
    int GetNextIndexFromIndexBuffer() override;
};

}  // namespace ZADidaz::Sound
