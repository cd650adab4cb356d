/*
 * Passes each read and write straight to the text component and keeps no copy, so changes made on
 * the text elsewhere show up in the getters. The `text` reference must be set before any of these
 * accessors is called.
 */
#include "game/decor/TMPTextStyle.h"

namespace Quorvel {
namespace {

const Engine::Registered<TMPTextStyle> c_TMPTextStyleType("Quorvel.TMPTextStyle");

}  // namespace

void TMPTextStyle::Describe(Engine::TypeBuilder<TMPTextStyle>& type) {
    type.Field("text", &TMPTextStyle::text);
    // Published as a property, so that writes go through the setter and reach the text.
    type.Property("Color", &TMPTextStyle::Color, &TMPTextStyle::SetColor);
    type.Property("Size", &TMPTextStyle::Size, &TMPTextStyle::SetSize);
}

Engine::Color TMPTextStyle::Color() const {
    return text->GetColor();
}

void TMPTextStyle::SetColor(Engine::Color color) {
    text->SetColor(color);
}

Engine::FontStyles TMPTextStyle::Styles() const {
    return text->FontStyle();
}

void TMPTextStyle::SetStyles(Engine::FontStyles styles) {
    text->SetFontStyle(styles);
}

float TMPTextStyle::Size() const {
    return text->FontSize();
}

void TMPTextStyle::SetSize(float size) {
    text->SetFontSize(size);
}

}  // namespace Quorvel
