#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class Selectable;
class Transform;
}  // namespace Engine

namespace Quorvel {

/// The "create" entry that ends the avatars screen's row while another avatar may be made. Main thread only.
class CreateAvatarDisplay : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CreateAvatarDisplay>& type);

    /// Switches the entry and moves it under `parent`.
    void Show(bool show, Engine::Transform* parent);

    Engine::Button* Button() const { return button.Get(); }
    Engine::Selectable* Selectable() const;

    Engine::Ref<Engine::Button> button;
};

}  // namespace Quorvel
