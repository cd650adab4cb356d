/*
 * Makes the two groups on the main mixer and pauses or resumes them together.
 */
#include "game/sound/manager/IngameGroups.h"

#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/audio/mixer/Mixer.h"

namespace Quorvel {

void IngameGroups::Create() {
    Mics = Engine::Audio::MainMixer().CreateGroup("mics");
    Song = Engine::Audio::MainMixer().CreateGroup("song");
}

void IngameGroups::SetPaused(bool paused) const {
    for (const std::shared_ptr<Engine::Audio::ChannelGroup>& group : {Mics, Song}) {
        // Null until Create has run, so an earlier pause does nothing.
        if (group) {
            group->SetPaused(paused);
        }
    }
}

}  // namespace Quorvel
