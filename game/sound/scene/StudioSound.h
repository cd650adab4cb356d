#pragma once

#include "engine/audio/events/EventReference.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Names the sound event of its object, for the timeline sound clips bound to it.
class StudioSound : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<StudioSound>& type);

    Engine::Audio::EventReference EventReference;
};

}  // namespace Quorvel
