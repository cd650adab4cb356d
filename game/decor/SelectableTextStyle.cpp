#include "game/decor/SelectableTextStyle.h"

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

void SelectableTextStyle::Select(bool select, bool transparent) {
    SetColor((select ? selectedColor : normalColor).WithAlpha(transparent ? 0.0f : 1.0f));
    SetStyles(select ? selectedStyles : normalStyles);
    SetSize(select ? selectedSize : normalSize);
}

void SelectableTextStyle::SetTransparent(bool transparent) {
    SetColor(Color().WithAlpha(transparent ? 0.0f : 1.0f));
}

}  // namespace Quorvel
