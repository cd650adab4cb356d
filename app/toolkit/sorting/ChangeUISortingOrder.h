#pragma once

#include "app/toolkit/sorting/ChangeSortingLayer.h"

namespace QBGame::UI::Utils {

/// Gives its object a canvas of its own that sorts at the worked-out place. What it inherits is taken from the
/// canvas above the first time, so that applying it again does not build on the canvas that it made itself.
class ChangeUISortingOrder : public ChangeSortingLayer {
public:
    static void Describe(Engine::TypeBuilder<ChangeUISortingOrder>& type);

    void ApplySortingLayer() override;
};

}  // namespace QBGame::UI::Utils
