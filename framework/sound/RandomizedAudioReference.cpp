/*
 * Clears both stop flags after the base setup, so that the sound manager's Release puts the
 * element in its clip's free list without unloading the audio data.
 */
#include "framework/sound/RandomizedAudioReference.h"

#include "engine/core/math/Random.h"
#include "framework/sound/AudioElement.h"

namespace ZADidaz::Sound {

void RandomizedAudioReference::InitializeAudioElement(AudioElement& audioElement) {
    MultiAudioReference::InitializeAudioElement(audioElement);
    audioElement.SetDestroySourceOnStop(false);
    audioElement.SetUnloadClipOnStop(false);
}

int RandomizedAudioReference::GetNextIndexFromIndexBuffer() {
    return IndexCount() == 0 ? 0 : Engine::Random::Range(0, IndexCount());
}

}  // namespace ZADidaz::Sound
