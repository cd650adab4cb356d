/*
 * Reads and sets the rectangle that a layout gives to an element, turning a top left corner into
 * the pivot position that the transform works with.
 */
#include "game/layout/ManualLayoutElement.h"

namespace Quorvel {
namespace {

const Engine::Registered<ManualLayoutElement> c_ManualLayoutElementType("ManualLayoutElement");

}  // namespace

void ManualLayoutElement::Describe(Engine::TypeBuilder<ManualLayoutElement>& /*type*/) {}

Engine::Vector2 ManualLayoutElement::Size() {
    return RectTransform()->Size();
}

void ManualLayoutElement::SetRect(const Engine::Rect& rect) {
    Engine::RectTransform& own = *RectTransform();
    // Anchors come first, because the size calls below work from the current anchors.
    own.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    own.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, rect.width);
    own.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, rect.height);
    const Engine::Vector2 pivot = own.Pivot();
    // Moves from the top left corner to the pivot. For x 10, y -20, width 100, height 40 and a
    // centred pivot, the position is (10 + 50, -20 - 20) = (60, -40).
    own.SetAnchoredPosition({rect.x + rect.width * pivot.x, rect.y - rect.height * (1.0f - pivot.y)});
}

}  // namespace Quorvel
