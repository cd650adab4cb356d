#pragma once

#include <optional>

#include "engine/core/math/Color.h"
#include "engine/ui/feedbacks/Feedback.h"

namespace Engine {

/// Tints a graphic with a colour and back.
class FlashFeedback : public Feedback {
public:
    static void Describe(TypeBuilder<FlashFeedback>& type);

protected:
    void CustomPlayFeedback(Vector3 position, float intensity) override;
    void Animate(float progress) override;

private:
    Ref<Object> m_Target;  // a graphic; its own object's when not set
    Color m_FlashColor = Color::White();
    std::optional<Color> m_RestColor;
};

}  // namespace Engine
