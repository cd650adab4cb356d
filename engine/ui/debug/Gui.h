#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math/Rect.h"
#include "engine/ui/debug/GuiStyle.h"

/// A plain immediate-mode interface for developer panels, drawn over everything else. Call it from `OnGUI`, which
/// runs once a frame. Rectangles are pixels from the screen's TOP left corner, and a control is known by its own.
namespace Engine::Gui {

GuiSkin& Skin();

/// These multiply what is drawn next: its plates, its text, or both. Each is white again when a frame's pass begins.
Color BackgroundColor();
void SetBackgroundColor(Color color);
Color ContentColor();
void SetContentColor(Color color);
Color GetColor();
void SetColor(Color color);

void Label(const Rect& area, std::string_view text, const GuiStyle& style = Skin().Label);
void Box(const Rect& area, std::string_view text, const GuiStyle& style = Skin().Box);

/// True in the frame in which a press that began on it ends on it.
bool Button(const Rect& area, std::string_view text, const GuiStyle& style = Skin().Button);

/// These give the value as the user left it.
bool Toggle(const Rect& area, bool value, std::string_view text, const GuiStyle& style = Skin().Toggle);
std::string TextField(const Rect& area, std::string_view text, const GuiStyle& style = Skin().TextField);
float HorizontalSlider(const Rect& area, float value, float left, float right);

/// A plate with a text, either of which may be blank.
struct Element {
    Rect Area;
    std::string Text;
    GuiBackground Background;
    Color TextColor;
    GuiStyle Style;
};

/// What the last pass drew, back to front.
std::span<const Element> Elements();

}  // namespace Engine::Gui
