#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/graphics/Text.h"
#include "game/popups/PopUp.h"

namespace Quorvel {

/// A plain dialog with one button; whoever shows it listens to `OnButtonPressedEvent` and removes it. Back runs the
/// layout's `OnCancel`. Main thread only.
class OneButtonPopup : public PopUp {
public:
    using OnButtonPressedEventHandler = Engine::Event<OneButtonPopup&>;

    static void Describe(Engine::TypeBuilder<OneButtonPopup>& type);

    void OnButtonPressed();
    void InitHelpers() override;
    void UpdateScene() override;

    Engine::Ref<Engine::Text> EditableText;
    Engine::BoundEvent<> OnCancel;
    OnButtonPressedEventHandler OnButtonPressedEvent;
};

}  // namespace Quorvel
