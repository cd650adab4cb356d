#pragma once

#include "engine/core/object/Frame.h"

namespace Engine {

class Behaviour;

/// Drives the scenes. The host calls it for a window, and a test by hand.
class FrameLoop {
public:
    /// One whole frame, `realSeconds` after the last; `FramePhase` lists its steps.
    static void Step(double realSeconds = 1.0 / 60.0);

    /// The `OnGUI` and `OnDrawGizmos` hooks, for whoever draws them.
    static void RunGui();
    static void RunGizmos();

    /// These reach every awoken behaviour on an active object, enabled or not.
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

private:
    friend class Behaviour;

    static void Enlist(Behaviour& behaviour);
    /// A behaviour stopped running: the next admission takes it off the list.
    static void Delist();
    static void Admit();
    static void RunOnAll(void (Behaviour::*hook)());
};

}  // namespace Engine
