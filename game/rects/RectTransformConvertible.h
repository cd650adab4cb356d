#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {

/// Hands out its object's UI rectangle. In 2025 it is taken on first read, and again once it is gone; in 2024 it is
/// taken once, at creation, and handed out as stored. Main thread only.
class RectTransformConvertible : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<RectTransformConvertible>& type);

    Engine::RectTransform* RectTransform();

    /// The rectangle as stored, without taking it: null while it was never read.
    explicit operator Engine::RectTransform*() const { return m_RectTransform.Get(); }

protected:
    void Awake() override;

private:
    void InitRectTransform();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
};

}  // namespace Quorvel
