#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/sound/events/SoundEventVariable.h"

namespace Quorvel {

/// Plays a sound-event asset with the parameter values listed for a screen; bound to UI or animation events in
/// content. Main thread only.
class SoundEventController : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SoundEventController>& type);

    /// A screen without an entry neither sets parameters nor plays.
    void UpdateParameters(const std::string& screenName);
    void Stop();

    Engine::Ref<SoundEventVariable> soundEvent;
};

}  // namespace Quorvel
