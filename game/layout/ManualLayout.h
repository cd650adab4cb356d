#pragma once

#include <vector>

#include "engine/text/TextStyle.h"
#include "game/layout/BaseSizeFitter.h"
#include "game/layout/ManualLayoutElement.h"
#include "game/layout/RectOffset.h"
#include "game/layout/RectTransformCache.h"

namespace Quorvel {

/// Places elements into slots, one after the other, from the padding and the spacing. A slot's rectangle is worked
/// out when the slot is added, and all of them again only in `Rebuild`: between the two, elements may be moved or
/// resized freely. Rectangles are in the layout's own space from its top left corner, y up, so that slots below the
/// top have a negative y. Subclasses say where a slot goes. Nothing runs per frame. Main thread only.
class ManualLayout : public RectTransformCache {
public:
    struct Slot {
        static void Describe(Engine::TypeBuilder<Slot>& type);

        Engine::Rect rect;
        Engine::Ref<ManualLayoutElement> element;
    };

    static void Describe(Engine::TypeBuilder<ManualLayout>& type);

    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding) { m_Padding = padding; }
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    BaseSizeFitter::FitAxis FitContentAxis() const { return m_FitContentAxis; }
    void SetFitContentAxis(BaseSizeFitter::FitAxis axis) { m_FitContentAxis = axis; }
    void SetElementsParent(bool setParent, bool overrideParent, Engine::Transform* parent);
    void SetDefaultElements(std::vector<Engine::Ref<ManualLayoutElement>> elements);

    /// The size last given to the own rectangle.
    Engine::Vector2 Size() const { return m_Size; }
    int SlotCount() const { return static_cast<int>(m_Slots.size()); }
    const Slot& SlotAt(int index) const { return m_Slots.at(index); }

    /// Lays out the authored elements afresh, skipping missing ones.
    void InitDefaultElements();
    void AddSlot(Engine::Vector2 size, bool updateSize);
    /// The slots after it keep their rectangles until `Rebuild`. Throws std::out_of_range for a slot that is not there,
    /// as `SetElement` does.
    void RemoveSlot(int index, bool updateSize);
    /// The elements stay where they are.
    void Clear();
    /// Puts an element (or none) into an existing slot, and places it there.
    void SetElement(int index, ManualLayoutElement* element);
    /// Removes the first slot that holds the element; the element is left as it is.
    void RemoveElement(ManualLayoutElement* element, bool updateSizeIfRequired);
    void FitToContentSize();
    /// Works every slot out again from its element's present size, and places the elements.
    void Rebuild();

    virtual Engine::Rect GetSlotRect(int index, Engine::Vector2 size) = 0;

protected:
    const std::vector<Slot>& Slots() const { return m_Slots; }
    /// The rectangle of the slot before `index`; zero for the first.
    Engine::Rect GetPreviousRect(int index) const;
    bool TryGestLastSlot(Slot& slot) const;

private:
    void SetSize(Engine::Vector2 size);

    RectOffset m_Padding;
    float m_Spacing = 0.0f;
    BaseSizeFitter::FitAxis m_FitContentAxis = BaseSizeFitter::FitAxis::None;
    Engine::TextAlignment m_ElementsAlignment = Engine::TextAlignment::TopLeft;
    bool m_SetElementsParent = false;
    bool m_OverrideParent = false;
    Engine::Ref<Engine::Transform> m_ElementsParent;
    std::vector<Engine::Ref<ManualLayoutElement>> m_DefaultElements;
    std::vector<Slot> m_Slots;
    Engine::Vector2 m_Size{0.0f};
};

}  // namespace Quorvel
