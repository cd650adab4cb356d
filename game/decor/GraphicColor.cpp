/*
 * Passes a colour property straight through to the referenced graphic and keeps no copy, so
 * `graphic` must be set before either accessor is called.
 */
#include "game/decor/GraphicColor.h"

namespace Quorvel {
namespace {

const Engine::Registered<GraphicColor> c_GraphicColorType("Quorvel.GraphicColor");

}  // namespace

void GraphicColor::Describe(Engine::TypeBuilder<GraphicColor>& type) {
    type.Field("graphic", &GraphicColor::graphic);
    type.Property("Color", &GraphicColor::Color, &GraphicColor::SetColor);
}

Engine::Color GraphicColor::Color() const {
    return graphic->GetColor();
}

void GraphicColor::SetColor(Engine::Color color) {
    graphic->SetColor(color);
}

}  // namespace Quorvel
