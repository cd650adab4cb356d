/*
 * Merges what the running layout elements of one object ask for into a single set of sizes. `Ask`
 * keeps negative values as no opinion, which the linear groups rely on, while the `Get` functions
 * turn them into 0.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/ui/graphics/Icon.h"
#include "engine/ui/graphics/Image.h"

namespace Engine::LayoutUtility {
namespace {

struct Opinion {
    void Offer(float value, int priority) {
        // Negative values are dropped whatever their priority. Offers of 30 and 50 at priority 0
        // and then 20 at priority 1 leave 20.
        if (value >= 0.0f && (priority > Priority || (priority == Priority && value > Value))) {
            Value = value;
            Priority = priority;
        }
    }

    float Value = -1.0f;
    int Priority = std::numeric_limits<int>::min();
};

bool IsPicture(const ILayoutElement& element) {
    const auto* icon = dynamic_cast<const Icon*>(&element);
    // An icon with a positive size does have a say; one without is treated like an image.
    return dynamic_cast<const Image*>(&element) || (icon && icon->Size() <= 0.0f);
}

}  // namespace

LayoutSizes Ask(const RectTransform& rect, int axis) {
    Opinion min;
    Opinion preferred;
    Opinion flexible;
    ForEachRunning<ILayoutElement>(rect, [&](const ILayoutElement& element) {
        if (IsPicture(element)) {
            return;
        }
        const int priority = element.LayoutPriority();
        min.Offer(axis == 0 ? element.MinWidth() : element.MinHeight(), priority);
        preferred.Offer(axis == 0 ? element.PreferredWidth() : element.PreferredHeight(), priority);
        flexible.Offer(axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight(), priority);
    });
    // The preferred size never falls below the minimum: 50 and 20 become 50 and 50. With no
    // opinion on either, both stay at -1.
    return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

float GetMinSize(const RectTransform& rect, int axis) {
    return std::max(0.0f, Ask(rect, axis).Min);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    float size = Ask(rect, axis).Preferred;
    // Reached only when there is no minimum either, since `Ask` would have raised the preferred
    // size to it.
    if (size < 0.0f) {
        ForEachRunning<Image>(
            rect, [&](const Image& image) { size = axis == 0 ? image.PreferredWidth() : image.PreferredHeight(); });
    }
    return std::max(0.0f, size);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return std::max(0.0f, Ask(rect, axis).Flexible);
}

}  // namespace Engine::LayoutUtility
