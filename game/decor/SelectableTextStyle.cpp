/*
 * Switches a text between two looks through the inherited setters, without remembering which one
 * is shown. The base class must have its text assigned first, because those setters use it
 * directly.
 */
#include "game/decor/SelectableTextStyle.h"

#include "game/uihelpers/ColorUtils.h"

namespace Quorvel {
namespace {

const Engine::Registered<SelectableTextStyle> c_SelectableTextStyleType("Quorvel.SelectableTextStyle");

}  // namespace

void SelectableTextStyle::Describe(Engine::TypeBuilder<SelectableTextStyle>& type) {
    type.Field("normalColor", &SelectableTextStyle::normalColor);
    type.Field("selectedColor", &SelectableTextStyle::selectedColor);
    type.Field("normalStyles", &SelectableTextStyle::normalStyles);
    type.Field("selectedStyles", &SelectableTextStyle::selectedStyles);
    type.Field("normalSize", &SelectableTextStyle::normalSize);
    type.Field("selectedSize", &SelectableTextStyle::selectedSize);
    type.Method("SetTransparent", &SelectableTextStyle::SetTransparent);
}

// Colour, style and size are written together, so no part of the previous look remains.
// Transparency touches only the colour: a hidden text still takes on the new style and size.
void SelectableTextStyle::Select(bool select, bool transparent) {
    SetColor(ColorUtils::GetColorWithAlpha(select ? selectedColor : normalColor, transparent));
    SetStyles(select ? selectedStyles : normalStyles);
    SetSize(select ? selectedSize : normalSize);
}

void SelectableTextStyle::SetTransparent(bool transparent) {
    SetColor(ColorUtils::GetColorWithAlpha(Color(), transparent));
}

}  // namespace Quorvel
