/*
 * Defines the bit mask of rectangle properties and the tracker that notes them. A component
 * combines flags with the operator, passes them to Add, and calls Clear to withdraw what it noted
 * through that tracker.
 */
#pragma once

#include <vector>

#include "engine/ui/canvas/RectTransform.h"

namespace Engine {

enum class DrivenTransformProperties {
    None = 0,
    // As -1 has every bit set, combining it with any flag gives All again, and clearing it empties
    // a mask.
    All = -1,
    AnchoredPositionX = 2,
    AnchoredPositionY = 4,
    AnchoredPositionZ = 8,
    Rotation = 16,
    ScaleX = 32,
    ScaleY = 64,
    ScaleZ = 128,
    AnchorMinX = 256,
    AnchorMinY = 512,
    AnchorMaxX = 1024,
    AnchorMaxY = 2048,
    SizeDeltaX = 4096,
    SizeDeltaY = 8192,
    PivotX = 16384,
    PivotY = 32768,
    // The names from here on are unions of the single bits above: this one is 2 | 4 = 6, and
    // AnchoredPosition3D adds 8 to make 14.
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchoredPosition3D = AnchoredPosition | AnchoredPositionZ,
    Scale = ScaleX | ScaleY | ScaleZ,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
};

void DescribeEnum(EnumBuilder<DrivenTransformProperties>& table);

constexpr DrivenTransformProperties operator|(DrivenTransformProperties left, DrivenTransformProperties right) {
    return static_cast<DrivenTransformProperties>(static_cast<int>(left) | static_cast<int>(right));
}

/// Notes on rectangles which of their properties a component sets. It is a record only, and locks nothing.
class DrivenRectTransformTracker {
public:
    void Add(Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    /// Takes back what this tracker noted.
    void Clear();

private:
    // One call of Add. The bits are kept as an int so that Clear can invert them directly.
    struct Entry {
        Ref<RectTransform> Target;
        int Properties = 0;
    };

    std::vector<Entry> m_Entries;
};

}  // namespace Engine
