#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// Raises OnClick for a tap or a submit event, while it is interactable. It shrinks a little under the finger.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    Button();

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;

    BoundEvent<> OnClick;
};

}  // namespace Engine
