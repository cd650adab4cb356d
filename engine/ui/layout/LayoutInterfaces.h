#pragma once

#include "engine/ui/canvas/ILayoutElement.h"

namespace Engine {

/// Sets rectangles during a layout rebuild: first all widths, top down, and then all heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// Sets the children's rectangles.
class ILayoutGroup : public ILayoutController {};

/// Sets its own rectangle, before a group on the same object runs.
class ILayoutSelfController : public ILayoutController {};

/// Can take its object out of the parent's group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engine
