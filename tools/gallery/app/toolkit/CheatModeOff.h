#pragma once

#include "engine/scene/Behaviour.h"

namespace Gallery {

/// Shows its object only while the developer cheat mode is off: the counterpart of the panel's own activator, for
/// what a scene says and offers before the panel appears. Main thread only.
class CheatModeOff : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CheatModeOff>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
};

}  // namespace Gallery
