/*
 * Picks one of two stored colours, forces its alpha and hands it to the inherited setter. The
 * choice itself is not remembered.
 */
#include "game/decor/SelectableGraphicColor.h"

#include "game/uihelpers/ColorUtils.h"

namespace Quorvel {
namespace {

const Engine::Registered<SelectableGraphicColor> c_SelectableGraphicColorType("Quorvel.SelectableGraphicColor");

}  // namespace

void SelectableGraphicColor::Describe(Engine::TypeBuilder<SelectableGraphicColor>& type) {
    type.Field("normalColor", &SelectableGraphicColor::normalColor);
    type.Field("selectedColor", &SelectableGraphicColor::selectedColor);
    type.Method("SetTransparent", &SelectableGraphicColor::SetTransparent);
}

// The alpha stored in either colour field has no effect, since it is replaced by 0 or 1.
void SelectableGraphicColor::Select(bool select, bool transparent) {
    SetColor(ColorUtils::GetColorWithAlpha(select ? selectedColor : normalColor, transparent));
}

void SelectableGraphicColor::SetTransparent(bool transparent) {
    SetColor(ColorUtils::GetColorWithAlpha(Color(), transparent));
}

}  // namespace Quorvel
