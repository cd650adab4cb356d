/*
 * Places slots in a row, each one measured from the rectangle of the slot before it.
 */
#include "game/layout/HorizontalManualLayout.h"

namespace Quorvel {
namespace {

const Engine::Registered<HorizontalManualLayout> c_HorizontalManualLayoutType("HorizontalManualLayout");

}  // namespace

void HorizontalManualLayout::Describe(Engine::TypeBuilder<HorizontalManualLayout>& /*type*/) {}

Engine::Rect HorizontalManualLayout::GetSlotRect(int index, Engine::Vector2 size) {
    if (index == 0) {
        // The top padding is negated because y falls going down: left 20 and top 10 put the first
        // slot at (20, -10).
        return {static_cast<float>(Padding().Left), -static_cast<float>(Padding().Top), size.x, size.y};
    }
    const Engine::Rect previous = GetPreviousRect(index);
    // After a slot at x 20 that is 100 wide, a spacing of 5 puts this one at 125.
    return {previous.x + previous.width + Spacing(), previous.y, size.x, size.y};
}

}  // namespace Quorvel
