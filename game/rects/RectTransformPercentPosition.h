#pragma once

#include "game/rects/RectTransformConvertible.h"

namespace Quorvel {

/// Pins its rectangle to a fraction of its parent along one axis, by putting both anchors there.
class RectTransformPercentPosition : public RectTransformConvertible {
public:
    static void Describe(Engine::TypeBuilder<RectTransformPercentPosition>& type);

    /// 0.5 on the horizontal axis centres the anchors across and leaves them as they are upright.
    void SetPercentPosition(float percent, Engine::RectTransform::Axis axis);
};

}  // namespace Quorvel
