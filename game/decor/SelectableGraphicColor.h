#pragma once

#include "game/decor/GraphicColor.h"

namespace Quorvel {

/// A graphic with a normal and a selected colour, either of which can be made transparent. The 2024 customisation's
/// sub-category buttons show their border with it. Main thread only.
class SelectableGraphicColor : public GraphicColor {
public:
    static void Describe(Engine::TypeBuilder<SelectableGraphicColor>& type);

    /// The selected or the normal colour, with alpha 0 when transparent and 1 otherwise.
    void Select(bool select, bool transparent);
    /// Keeps the current colour with alpha 0 or 1.
    void SetTransparent(bool transparent);

    Engine::Color normalColor = Engine::Color::White();
    Engine::Color selectedColor = Engine::Color::White();
};

}  // namespace Quorvel
