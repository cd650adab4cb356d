/*
 * Stacks slots downwards, each placed from the rectangle of the one before it, so the padding
 * enters only through the first slot.
 */
#include "game/layout/VerticalManualLayout.h"

namespace Quorvel {
namespace {

const Engine::Registered<VerticalManualLayout> c_VerticalManualLayoutType("VerticalManualLayout");

}  // namespace

void VerticalManualLayout::Describe(Engine::TypeBuilder<VerticalManualLayout>& /*type*/) {}

Engine::Rect VerticalManualLayout::GetSlotRect(int index, Engine::Vector2 size) {
    if (index == 0) {
        return {static_cast<float>(Padding().Left), -static_cast<float>(Padding().Top), size.x, size.y};
    }
    const Engine::Rect previous = GetPreviousRect(index);
    // With a top padding of 10, a first slot 40 high and a spacing of 5, the second slot starts at
    // y -10 - 40 - 5 = -55.
    return {previous.x, previous.y - previous.height - Spacing(), size.x, size.y};
}

}  // namespace Quorvel
