#include "engine/ui/feedbacks/FlashFeedback.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Graphic.h"

namespace Engine {
namespace {

const Registered<FlashFeedback> c_FlashFeedbackType;

Graphic* GraphicOf(const Ref<Object>& target, const Component& self) {
    if (auto* graphic = dynamic_cast<Graphic*>(target.Get())) {
        return graphic;
    }
    return self.GetGameObject()->GetComponent<Graphic>();
}

}  // namespace

void FlashFeedback::Describe(TypeBuilder<FlashFeedback>& type) {
    type.Field("target", &FlashFeedback::m_Target);
    type.Field("color", &FlashFeedback::m_FlashColor);
}

void FlashFeedback::CustomPlayFeedback(Vector3 /*position*/, float /*intensity*/) {
    if (Graphic* graphic = GraphicOf(m_Target, *this); graphic && !m_RestColor) {
        m_RestColor = graphic->GetColor();
    }
}

void FlashFeedback::Animate(float progress) {
    Graphic* graphic = GraphicOf(m_Target, *this);
    if (graphic == nullptr || !m_RestColor) {
        return;
    }
    // Up and back: full flash halfway.
    const float strength = std::sin(progress * 3.14159265f) * std::min(PlayedIntensity(), 1.0f);
    graphic->SetColor(Color::Lerp(*m_RestColor, m_FlashColor, strength));
}

}  // namespace Engine
