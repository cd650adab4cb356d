#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "game/scroll/IVisibleElement.h"

namespace Quorvel {

/// Tells whether elements lie inside its own rectangle, in world space, and tells the elements when that changes.
/// `InitAreaRect` takes the area; call it again after the rectangle moved. Main thread only.
class VisibleArea : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<VisibleArea>& type);

    void InitAreaRect();
    void CheckIfElementVisible(IVisibleElement& element, bool shouldBeEntirelyInside);
    /// A rectangle in the local space of `space`.
    bool CheckIfRectVisible(const Engine::Rect& rect, const Engine::Transform& space, bool shouldBeEntirelyInside);
    /// Entirely inside: every corner within the area, its right and top edges excluded. Else: the rectangle spanned
    /// by corners 0 and 2 overlaps the area.
    bool AreCornersVisible(const std::array<Engine::Vector3, 4>& corners, bool shouldBeEntirelyInside) const;

    const Engine::Rect& Area() const { return m_Area; }

private:
    static void SetElementVisible(IVisibleElement& element, bool visible);

    std::array<Engine::Vector3, 4> m_AreaCorners{};
    std::array<Engine::Vector3, 4> m_ElementCorners{};
    Engine::Rect m_Area;
};

}  // namespace Quorvel
