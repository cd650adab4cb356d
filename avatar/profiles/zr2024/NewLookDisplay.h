#pragma once

#include <functional>

#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// The entry of the looks screen that makes a new look. Main thread only.
class NewLookDisplay : public Engine::Behaviour, public Engine::ISelectHandler {
public:
    using NewLookDisplayEvent = std::function<void(NewLookDisplay*)>;

    static void Describe(Engine::TypeBuilder<NewLookDisplay>& type);

    void Show(bool show);
    Engine::Button* Button() const { return button.Get(); }
    void OnSelect(Engine::BaseEventData& event) override;

    NewLookDisplayEvent OnSelected;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Quorvel::ZR2024
