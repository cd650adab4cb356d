/*
 * Measures the active targets and gives its own rectangle the greatest extent found on each fitted
 * axis.
 */
#include "game/layout/LargestSizeFitter.h"

#include <algorithm>

namespace Quorvel {

void LargestSizeFitter::Describe(Engine::TypeBuilder<LargestSizeFitter>& /*type*/) {}

void LargestSizeFitter::Fit() {
    Engine::RectTransform* own = Engine::RectTransform::Of(this);
    if (own == nullptr || Axis() == FitAxis::None) {
        return;
    }
    // Starting from zero means that with no usable target the fitted axes shrink to 0.
    Engine::Vector2 largest(0.0f);
    for (const Engine::Ref<Engine::RectTransform>& target : GetTargets()) {
        if (!target || !target->GetGameObject()->ActiveSelf()) {
            continue;
        }
        // Width and height are compared separately, so the result may match no single target: 100
        // by 20 and 40 by 60 give 100 by 60.
        largest.x = std::max(largest.x, target->Size().x);
        largest.y = std::max(largest.y, target->Size().y);
    }
    if (Axis() == FitAxis::Horizontal || Axis() == FitAxis::Both) {
        own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, largest.x);
    }
    if (Axis() == FitAxis::Vertical || Axis() == FitAxis::Both) {
        own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, largest.y);
    }
}

}  // namespace Quorvel
