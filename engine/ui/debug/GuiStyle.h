#pragma once

#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/object/Ref.h"
#include "engine/text/TextStyle.h"

namespace Engine {

class Texture;

/// A plate behind a control: a texture, or without one a plain colour.
struct GuiBackground {
    Color Fill = Color::Clear();
    Ref<Texture> Image;
};

struct GuiStyleState {
    GuiBackground Background;
    Color TextColor = Color::White();
};

enum class TextClipping { Overflow, Clip };

/// The look of a control of the debug GUI. Sizes are pixels.
struct GuiStyle {
    /// The room that the text takes on one line, padding included.
    Vector2 CalcSize(std::string_view text) const;
    float CalcHeight(std::string_view text, float width) const;
    TextFormat Format() const;

    GuiStyleState Normal;
    GuiStyleState Active;    // while pressed
    GuiStyleState OnNormal;  // switched on, or being edited
    GuiStyleState OnActive;  // switched on and pressed
    int FontSize = 0;        // 0 follows the screen's size
    FontStyles FontStyle = FontStyles::Normal;
    TextAlignment Alignment = TextAlignment::TopLeft;
    TextClipping Clipping = TextClipping::Overflow;
    bool WordWrap = false;
    float Padding = 0.0f;
};

struct GuiSkin {
    GuiSkin();

    GuiStyle Label;
    GuiStyle Box;
    GuiStyle Button;
    GuiStyle TextField;
    GuiStyle Toggle;
};

}  // namespace Engine
