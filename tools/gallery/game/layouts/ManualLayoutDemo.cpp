/*
 * Edits the slots of one manual layout from three methods the scene can call, and ends each
 * completed change with `Refit`, so that the panel follows the new sizes. `Start` lays out the
 * starting elements of this layout and of the others first.
 */
#include "tools/gallery/game/layouts/ManualLayoutDemo.h"

#include "engine/scene/Instantiate.h"

namespace Gallery {
namespace {

const Engine::Registered<ManualLayoutDemo> c_ManualLayoutDemoType("Gallery.ManualLayoutDemo");

}  // namespace

void ManualLayoutDemo::Describe(Engine::TypeBuilder<ManualLayoutDemo>& type) {
    type.Field("layout", &ManualLayoutDemo::m_Layout);
    type.Field("others", &ManualLayoutDemo::m_Others);
    type.Field("template", &ManualLayoutDemo::m_Template);
    type.Field("fitter", &ManualLayoutDemo::m_Fitter);
    type.Field("maxElements", &ManualLayoutDemo::m_MaxElements);
    type.Method("Add", &ManualLayoutDemo::Add);
    type.Method("RemoveLast", &ManualLayoutDemo::RemoveLast);
    type.Method("Grow", &ManualLayoutDemo::Grow);
}

void ManualLayoutDemo::Start() {
    m_Layout->InitDefaultElements();
    for (const Engine::Ref<Quorvel::ManualLayout>& other : m_Others) {
        if (other) {
            other->InitDefaultElements();
        }
    }
    Refit();
}

void ManualLayoutDemo::Add() {
    if (m_Layout->SlotCount() >= m_MaxElements) {
        return;
    }
    const Engine::Ref<Quorvel::ManualLayoutElement> element = Engine::Instantiate(m_Template, m_Layout->GetTransform());
    // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
    element->GetGameObject()->SetActive(true);
    // The slot has to exist before the element is put in it; being appended, it is found at
    // `SlotCount() - 1`.
    m_Layout->AddSlot(element->Size(), false);
    m_Layout->SetElement(m_Layout->SlotCount() - 1, element.Get());
    m_Layout->FitToContentSize();
    Refit();
}

void ManualLayoutDemo::RemoveLast() {
    // One element always stays, because `Grow` reads slot 0 without checking the count.
    if (m_Layout->SlotCount() <= 1) {
        return;
    }
    // Fetched before the removal, after which the last slot would be a different one. The
    // reference is still needed to destroy the object.
    const Engine::Ref<Quorvel::ManualLayoutElement> element = m_Layout->SlotAt(m_Layout->SlotCount() - 1).element;
    m_Layout->RemoveElement(element.Get(), true);
    if (element) {
        Engine::Destroy(element->GetGameObject());
    }
    Refit();
}

void ManualLayoutDemo::Grow() {
    const Engine::Ref<Quorvel::ManualLayoutElement> first = m_Layout->SlotAt(0).element;
    if (!first) {
        return;
    }
    Engine::RectTransform* rect = first->RectTransform();
    // Widths step by 80 and return to 140 once they reach 300: 140, 220, 300, then 140 again.
    const float width = rect->Size().x >= 300.0f ? 140.0f : rect->Size().x + 80.0f;
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
    // The layout takes in the new width before `Refit` measures the result.
    m_Layout->Rebuild();
    Refit();
}

// The fitter is optional; without one the layout changes alone.
void ManualLayoutDemo::Refit() {
    if (m_Fitter) {
        m_Fitter->Fit();
    }
}

}  // namespace Gallery
