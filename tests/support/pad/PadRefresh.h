#pragma once

#include "engine/core/object/Edition.h"
#include "engine/input/Gamepad.h"
#include "engine/scene/Behaviour.h"

namespace Testing {

/// Refreshes an edition's input layer at the start of every frame, before any screen asks it, as a host that reads
/// the pad each frame would: the app itself never does, so without this the layer's button queries stay false. The
/// keys and pad buttons come through the input feed like the window's. Main thread only.
class PadRefresh : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PadRefresh>& type);

    /// Starts the refresh for the edition's input layer, with a pad plugged in as pad 0.
    static Engine::Ref<PadRefresh> Start(Engine::Edition edition);

    /// The pad button goes down for one frame and up in the next.
    static void Press(Engine::GamepadButton button);

    int ExecutionOrder() const override { return -10000; }

protected:
    void Update() override;

private:
    Engine::Edition m_Refreshed = Engine::Edition::ZR2025;
};

}  // namespace Testing
