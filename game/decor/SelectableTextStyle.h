#pragma once

#include "game/decor/TMPTextStyle.h"

namespace Quorvel {

/// A text with a normal and a selected look (colour, font style, size), either of which can be made transparent.
/// Main thread only.
class SelectableTextStyle : public TMPTextStyle {
public:
    static void Describe(Engine::TypeBuilder<SelectableTextStyle>& type);

    /// The selected or the normal look; the colour's alpha becomes 0 when transparent and 1 otherwise.
    void Select(bool select, bool transparent);
    /// Keeps the current colour with alpha 0 or 1.
    void SetTransparent(bool transparent);

    Engine::Color normalColor = Engine::Color::White();
    Engine::Color selectedColor = Engine::Color::White();
    Engine::FontStyles normalStyles = Engine::FontStyles::Normal;
    Engine::FontStyles selectedStyles = Engine::FontStyles::Normal;
    float normalSize = 36.0f;
    float selectedSize = 36.0f;
};

}  // namespace Quorvel
