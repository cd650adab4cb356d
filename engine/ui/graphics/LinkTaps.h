#pragma once

#include <string>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/canvas/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {

/// Makes the `Text` beside it take taps, and reports those on a `<link=id>` with that id.
class LinkTaps : public UIBehaviour, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<LinkTaps>& type);

    void OnPointerClick(PointerEventData& event) override;

    BoundEvent<std::string> OnLinkTapped;

protected:
    void Awake() override;
};

}  // namespace Engine
