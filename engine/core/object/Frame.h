#pragma once

#include <functional>

#include "engine/core/object/Event.h"

namespace Engine {

/// The places in a frame where the engine's modules do their work, in order.
enum class FramePhase {
    Begin,      ///< the clock has advanced: input, finished requests and loads
    Physics,    ///< after each fixed update
    Events,     ///< before the updates: the UI's event system
    Animation,  ///< after the updates and routines, before the late updates
    Layout,     ///< after the late updates and the frame's destructions
    Render,     ///< drawing, the debug GUI included
    End,        ///< after the end-of-frame routines
};

namespace Frame {

Event<>& On(FramePhase phase);

/// Runs `action` on the main thread at the beginning of the next frame. Any thread may post.
void Post(std::function<void()> action);

/// Runs a phase's hooks and subscribers, and for `Begin` first what was posted. The frame loop calls it.
void Run(FramePhase phase);

}  // namespace Frame

/// A constant of this type makes a function run in a phase of every frame, before the phase's subscribers.
struct FrameHook {
    FrameHook(FramePhase phase, void (*function)());
};

}  // namespace Engine
