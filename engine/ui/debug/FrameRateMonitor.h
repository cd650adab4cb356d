#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// A frame-rate readout in the top left corner for developers, averaged over half a second of real time. It lives on
/// an object of its own that survives scene changes, made when it is first shown. Main thread only.
class FrameRateMonitor : public Behaviour {
public:
    static bool Visible();
    static void SetVisible(bool visible);
    static void ToggleVisible() { SetVisible(!Visible()); }
    /// The frames per second last measured; 0 before the first half second.
    static float FramesPerSecond();

protected:
    void Update() override;
    void OnGUI() override;

private:
    float m_Elapsed = 0.0f;
    int m_Frames = 0;
};

}  // namespace Engine
