#pragma once

#include "framework/object/QBBehaviour.h"

namespace QBGame::Inputs {

/// The template's input object, distinct from the shared toolkit's input layer: made on the first request as the
/// scene object "InputManager", which outlives the scenes. One placed in a scene never registers; a second that wakes
/// while one is registered removes its object. Main thread only.
class InputManager : public ZADidaz::QBBehaviour {
public:
    static Engine::Ref<InputManager> Instance(Engine::Edition edition = Engine::CreationEdition());
    /// The line's input object when one was made, without making one.
    static Engine::Ref<InputManager> InstanceIfAny(Engine::Edition edition = Engine::CreationEdition());

protected:
    void Awake() override;
    /// A place for a game to make its controller; the template makes none.
    virtual void CreateGamepadController() {}
};

}  // namespace QBGame::Inputs
