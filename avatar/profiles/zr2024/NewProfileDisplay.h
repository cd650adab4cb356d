#pragma once

#include <functional>

#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Button;
}

namespace Quorvel::ZR2024 {

/// The entry of the profiles screen that makes a new profile. Main thread only.
class NewProfileDisplay : public Engine::Behaviour, public Engine::ISelectHandler {
public:
    using NewProfileDisplayEvent = std::function<void(NewProfileDisplay*)>;

    static void Describe(Engine::TypeBuilder<NewProfileDisplay>& type);

    void Show(bool show);
    Engine::Button* Button() const { return button.Get(); }
    void OnSelect(Engine::BaseEventData& event) override;

    NewProfileDisplayEvent OnSelected;
    Engine::Ref<Engine::Button> button;
};

}  // namespace Quorvel::ZR2024
