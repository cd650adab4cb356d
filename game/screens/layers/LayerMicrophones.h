#pragma once

#include <memory>

#include "engine/core/object/Edition.h"
#include "game/screens/layers/ScreenBehaviour.h"

namespace Quorvel {

class Microphone;

/// What a screen layer of either edition does when a microphone connects or disconnects: start or stop it, and assign
/// it to the first free player or unassign it, as the layer's flags ask, through the edition's microphone manager.
/// Without a manager only the start and stop happen. Main thread only.
class LayerMicrophones {
public:
    using Flags = ScreenBehaviour::MicrophoneHandlerTypeFlag;

    static void OnConnect(Engine::Edition edition, Flags flags, const std::shared_ptr<Microphone>& microphone);
    static void OnDisconnect(Engine::Edition edition, Flags flags, const std::shared_ptr<Microphone>& microphone);
};

}  // namespace Quorvel
