#pragma once

#include "engine/core/object/Ref.h"
#include "engine/ui/controls/Selectable.h"

namespace Quorvel {

/// An item of a list that stands for one selectable control, so that navigation wiring can link it.
class ISelectableItem {
public:
    virtual ~ISelectableItem() = default;

    virtual Engine::Ref<Engine::Selectable> Selectable() const = 0;
};

}  // namespace Quorvel
