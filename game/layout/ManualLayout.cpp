/*
 * Keeps a list of slots, each a rectangle with an optional element, and places elements by those
 * rectangles. AddSlot and Rebuild ask the subclass's GetSlotRect for a rectangle, SetElement
 * passes it on to the element, and FitToContentSize can then size the layout's own rectangle
 * around the slots. Removing a slot or changing padding or spacing moves nothing by itself;
 * Rebuild has to follow for the other slots to take it up.
 */
#include "game/layout/ManualLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quorvel {

void ManualLayout::Slot::Describe(Engine::TypeBuilder<Slot>& type) {
    type.Field("rect", &Slot::rect);
    type.Field("element", &Slot::element);
}

// The slots and the last size are not bound here, because they are worked out at run time from the
// default elements and later calls.
void ManualLayout::Describe(Engine::TypeBuilder<ManualLayout>& type) {
    type.Field("padding", &ManualLayout::m_Padding);
    type.Field("spacing", &ManualLayout::m_Spacing);
    type.Field("fitContentAxis", &ManualLayout::m_FitContentAxis);
    type.Field("elementsAlignment", &ManualLayout::m_ElementsAlignment);
    type.Field("setElementsParent", &ManualLayout::m_SetElementsParent);
    type.Field("overrideParent", &ManualLayout::m_OverrideParent);
    type.Field("elementsParent", &ManualLayout::m_ElementsParent);
    type.Field("defaultElements", &ManualLayout::m_DefaultElements);
    type.Method("InitDefaultElements", &ManualLayout::InitDefaultElements);
    type.Method("Clear", &ManualLayout::Clear);
    type.Method("FitToContentSize", &ManualLayout::FitToContentSize);
    type.Method("Rebuild", &ManualLayout::Rebuild);
}

void ManualLayout::SetElementsParent(bool setParent, bool overrideParent, Engine::Transform* parent) {
    m_SetElementsParent = setParent;
    m_OverrideParent = overrideParent;
    m_ElementsParent = parent;
}

void ManualLayout::SetDefaultElements(std::vector<Engine::Ref<ManualLayoutElement>> elements) {
    m_DefaultElements = std::move(elements);
}

// Each element's size is read before it is placed, and that size becomes its slot's. Slots are
// added without resizing, so the layout's own rectangle is fitted once at the end and not once per
// element.
void ManualLayout::InitDefaultElements() {
    m_Slots.clear();
    for (const Engine::Ref<ManualLayoutElement>& element : m_DefaultElements) {
        if (!element) {
            continue;
        }
        AddSlot(element->Size(), false);
        SetElement(SlotCount() - 1, element.Get());
    }
    FitToContentSize();
}

void ManualLayout::AddSlot(Engine::Vector2 size, bool updateSize) {
    // The rectangle is worked out before the slot is pushed, so SlotCount() is the new slot's
    // index and the last existing slot is its predecessor.
    const Engine::Rect rect = GetSlotRect(SlotCount(), size);
    m_Slots.push_back({rect, nullptr});
    if (updateSize) {
        FitToContentSize();
    }
}

void ManualLayout::RemoveSlot(int index, bool updateSize) {
    // Checked by hand because erase with an iterator outside the vector is undefined behaviour and
    // would not throw.
    if (index < 0 || index >= SlotCount()) {
        throw std::out_of_range("ManualLayout.RemoveSlot() failed - There is no slot " + std::to_string(index));
    }
    m_Slots.erase(m_Slots.begin() + index);
    if (updateSize) {
        FitToContentSize();
    }
}

void ManualLayout::Clear() {
    m_Slots.clear();
    FitToContentSize();
}

void ManualLayout::SetElement(int index, ManualLayoutElement* element) {
    // A negative index converts to a huge unsigned value, so at() throws for it too.
    Slot& slot = m_Slots.at(index);
    slot.element = element;
    // Passing null empties the slot but keeps its rectangle, so the gap stays and later slots do
    // not move up.
    if (element == nullptr) {
        return;
    }
    element->SetRect(slot.rect);
    if (!m_SetElementsParent) {
        return;
    }
    Engine::Transform* parent = m_OverrideParent ? m_ElementsParent.Get() : GetTransform();
    element->RectTransform()->SetParent(parent);
    // The sibling index follows the slot index, so the order under the parent matches the order of
    // the slots. This happens only when the layout is set to reparent its elements.
    element->RectTransform()->SetSiblingIndex(index);
}

void ManualLayout::RemoveElement(ManualLayoutElement* element, bool updateSizeIfRequired) {
    if (element == nullptr) {
        return;
    }
    for (int index = 0; index < SlotCount(); ++index) {
        if (m_Slots[index].element.Get() == element) {
            // Removal shifts the later slots down by one, so the loop ends here. If the same
            // element sits in a second slot, that slot stays.
            RemoveSlot(index, updateSizeIfRequired);
            return;
        }
    }
}

Engine::Rect ManualLayout::GetPreviousRect(int index) const {
    // An index equal to SlotCount() is accepted on purpose: AddSlot asks for the slot before one
    // that is not in the list yet.
    if (index > 0 && index - 1 < SlotCount()) {
        return m_Slots[index - 1].rect;
    }
    return {};
}

bool ManualLayout::TryGestLastSlot(Slot& slot) const {
    if (m_Slots.empty()) {
        // The output is reset on an empty layout, so a caller that ignores the result does not
        // read an old slot.
        slot = {};
        return false;
    }
    slot = m_Slots.back();
    return true;
}

// Takes the furthest right and bottom edges over all slots, whatever their order. With no slots
// the fitted axes become 0, without padding. When the axis is None, neither the rectangle nor the
// stored size changes.
void ManualLayout::FitToContentSize() {
    if (m_FitContentAxis == BaseSizeFitter::FitAxis::None) {
        return;
    }
    float width = 0.0f;
    float height = 0.0f;
    for (const Slot& slot : m_Slots) {
        width = std::max(width, slot.rect.x + slot.rect.width + static_cast<float>(m_Padding.Right));
        // Since y is zero or negative below the top, subtracting it adds the distance from the
        // top. A slot at y -60 with height 40 and a bottom padding of 10 needs 40 + 60 + 10 = 110.
        // Left and top padding are not added here, as they belong in the slot's own position.
        height = std::max(height, slot.rect.height - slot.rect.y + static_cast<float>(m_Padding.Bottom));
    }
    const Engine::Vector2 current = RectTransform()->Size();
    const bool horizontal =
        m_FitContentAxis == BaseSizeFitter::FitAxis::Horizontal || m_FitContentAxis == BaseSizeFitter::FitAxis::Both;
    const bool vertical =
        m_FitContentAxis == BaseSizeFitter::FitAxis::Vertical || m_FitContentAxis == BaseSizeFitter::FitAxis::Both;
    // An axis that is not fitted is given its current size again, so Size() afterwards holds the
    // full size and not just the fitted part.
    SetSize({horizontal ? width : current.x, vertical ? height : current.y});
}

// Runs from the first slot up, because a subclass may derive a slot from the one before it, which
// must already hold its new rectangle. An empty slot keeps its size and only its position is
// worked out again.
void ManualLayout::Rebuild() {
    for (int index = 0; index < SlotCount(); ++index) {
        Slot& slot = m_Slots[index];
        if (slot.element) {
            slot.rect = GetSlotRect(index, slot.element->Size());
            SetElement(index, slot.element.Get());
        } else {
            slot.rect = GetSlotRect(index, slot.rect.Size());
        }
    }
    FitToContentSize();
}

void ManualLayout::SetSize(Engine::Vector2 size) {
    m_Size = size;
    RectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
    RectTransform()->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
}

}  // namespace Quorvel
