/*
 * Registers StudioSound by name and describes its EventReference, the value that timeline sound
 * clips read.
 */
#include "game/sound/scene/StudioSound.h"

namespace Quorvel {
namespace {

const Engine::Registered<StudioSound> c_StudioSoundType("Quorvel.StudioSound");

}  // namespace

void StudioSound::Describe(Engine::TypeBuilder<StudioSound>& type) {
    type.Field("EventReference", &StudioSound::EventReference);
}

}  // namespace Quorvel
