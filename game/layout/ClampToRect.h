#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {

/// Sizes a rectangle from a model rectangle, each chosen axis held between a minimum and a maximum, when a bound
/// event calls `ClampToSize`.
class ClampToRect : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ClampToRect>& type);

    void ClampToSize();

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::RectTransform> m_RectTransformModel;
    bool m_ClampWidth = false;
    bool m_ClampHeight = false;
    float m_MaxWidth = 0.0f;
    float m_MaxHeight = 0.0f;
    float m_MinWidth = 0.0f;
    float m_MinHeight = 0.0f;
};

}  // namespace Quorvel
