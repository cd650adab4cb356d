#include "game/decor/SelectableGraphicColor.h"

namespace Quorvel {
namespace {

const Engine::Registered<SelectableGraphicColor> c_SelectableGraphicColorType("Quorvel.SelectableGraphicColor");

}  // namespace

void SelectableGraphicColor::Describe(Engine::TypeBuilder<SelectableGraphicColor>& type) {
    type.Field("normalColor", &SelectableGraphicColor::normalColor);
    type.Field("selectedColor", &SelectableGraphicColor::selectedColor);
    type.Method("SetTransparent", &SelectableGraphicColor::SetTransparent);
}

void SelectableGraphicColor::Select(bool select, bool transparent) {
    SetColor((select ? selectedColor : normalColor).WithAlpha(transparent ? 0.0f : 1.0f));
}

void SelectableGraphicColor::SetTransparent(bool transparent) {
    SetColor(Color().WithAlpha(transparent ? 0.0f : 1.0f));
}

}  // namespace Quorvel
