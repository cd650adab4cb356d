#pragma once

#include "engine/ui/layout/ContentSizeFitter.h"

namespace Quorvel {

/// A content-size fitter whose result is held between a minimum and a maximum size. A negative bound is off. Both
/// bounds default to 0, which shrinks every fitted axis to nothing: content sets them, -1 for none.
class ClampedContentSizeFitter : public Engine::ContentSizeFitter {
public:
    static void Describe(Engine::TypeBuilder<ClampedContentSizeFitter>& type);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    Engine::Vector2 MinSize() const { return m_MinSize; }
    /// Horizontal sets x, vertical y.
    void SetMinSize(Engine::RectTransform::Axis axis, float size);
    Engine::Vector2 MaxSize() const { return m_MaxSize; }
    void SetMaxSize(Engine::RectTransform::Axis axis, float size);

private:
    void Clamp(int axis, FitMode mode);

    Engine::Vector2 m_MinSize{0.0f};
    Engine::Vector2 m_MaxSize{0.0f};
};

}  // namespace Quorvel
