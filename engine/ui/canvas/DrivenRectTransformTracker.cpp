/*
 * Records on a rectangle which of its properties are driven and by whom, and takes those notes
 * back later. Add sets bits in the rectangle's mask and stores the same bits as an entry; Clear
 * walks the entries and removes them from each rectangle.
 */
#include "engine/ui/canvas/DrivenRectTransformTracker.h"

namespace Engine {

void DescribeEnum(EnumBuilder<DrivenTransformProperties>& table) {
    using enum DrivenTransformProperties;
    table.Value("All", All).Value("None", None);
    table.Value("AnchoredPositionX", AnchoredPositionX).Value("AnchoredPositionY", AnchoredPositionY);
    table.Value("AnchoredPosition", AnchoredPosition).Value("AnchoredPositionZ", AnchoredPositionZ);
    table.Value("AnchoredPosition3D", AnchoredPosition3D).Value("Rotation", Rotation);
    table.Value("ScaleX", ScaleX).Value("ScaleY", ScaleY).Value("ScaleZ", ScaleZ).Value("Scale", Scale);
    table.Value("AnchorMinX", AnchorMinX).Value("AnchorMinY", AnchorMinY).Value("AnchorMin", AnchorMin);
    table.Value("AnchorMaxX", AnchorMaxX).Value("AnchorMaxY", AnchorMaxY).Value("AnchorMax", AnchorMax);
    table.Value("Anchors", Anchors);
    table.Value("SizeDeltaX", SizeDeltaX).Value("SizeDeltaY", SizeDeltaY).Value("SizeDelta", SizeDelta);
    table.Value("PivotX", PivotX).Value("PivotY", PivotY).Value("Pivot", Pivot);
}

void DrivenRectTransformTracker::Add(Object* driver, RectTransform* rect, DrivenTransformProperties properties) {
    if (rect == nullptr) {
        return;
    }
    rect->m_DrivenProperties |= static_cast<int>(properties);
    // The rectangle holds one driver, so the latest Add replaces the one before.
    rect->m_DrivenBy = driver;
    m_Entries.push_back({rect, static_cast<int>(properties)});
}

void DrivenRectTransformTracker::Clear() {
    for (const Entry& entry : m_Entries) {
        // An entry whose target has become null is passed over.
        if (RectTransform* rect = entry.Target) {
            rect->m_DrivenProperties &= ~entry.Properties;
            // The driver is forgotten only once no bit is left: with 12288 noted, clearing 4096
            // leaves 8192 and the driver stays.
            if (rect->m_DrivenProperties == 0) {
                rect->m_DrivenBy = nullptr;
            }
        }
    }
    m_Entries.clear();
}

}  // namespace Engine
