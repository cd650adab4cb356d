#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {

/// Something that a visible area can tell when it comes into or leaves the area.
class IVisibleElement {
public:
    virtual ~IVisibleElement() = default;

    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool visible) = 0;
    virtual Engine::RectTransform* RectTransform() = 0;
    /// Called only when the visibility changed.
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace Quorvel
