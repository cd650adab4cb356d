/*
 * Drives layout properties of a rectangle from a single float. UpdateValue does all the writing to
 * the rectangle; SetValue, OnEnable and, outside play, Update lead to it. During play nothing here
 * polls the value, so a change to a variable behind the reference shows only at the next
 * UpdateValue. m_Driven serves twice: as the property mask handed to the tracker and as the number
 * that the switch matches.
 */
#include "game/smoothing/RectTransformFloat.h"

#include "engine/core/device/Device.h"

namespace Quorvel {
namespace {

const Engine::Registered<RectTransformFloat> c_RectTransformFloatType;

using Engine::Vector2;
using Engine::Vector3;

}  // namespace

void RectTransformFloat::Describe(Engine::TypeBuilder<RectTransformFloat>& type) {
    type.Field("m_Rect", &RectTransformFloat::m_Rect);
    type.Field("driven", &RectTransformFloat::m_Driven);
    type.Field("drivingMode", &RectTransformFloat::m_DrivingMode);
    type.Field("value", &RectTransformFloat::m_Value);
    type.Method("UpdateValue", &RectTransformFloat::UpdateValue);
}

Engine::RectTransform& RectTransformFloat::Rect() {
    // Looked up on first use and then kept; a rectangle already set through the m_Rect field wins
    // over the component beside this one.
    if (!m_Rect) {
        m_Rect = GetComponent<Engine::RectTransform>();
    }
    return *m_Rect;
}

void RectTransformFloat::SetValue(float value) {
    m_Value.SetValue(value);
    UpdateValue();
}

void RectTransformFloat::OnEnable() {
    // Drops the earlier registration first, so enabling again does not add a second one.
    m_Tracker.Clear();
    m_Tracker.Add(this, &Rect(), static_cast<Engine::DrivenTransformProperties>(m_Driven));
    UpdateValue();
}

void RectTransformFloat::OnDisable() {
    if (m_Rect) {
        m_Tracker.Clear();
    }
}

void RectTransformFloat::Update() {
    if (!Engine::Device::Profile().IsPlaying) {
        UpdateValue();
    }
}

void RectTransformFloat::UpdateValue() {
    // Value is virtual, so what is applied is the number as a subclass shapes it, not the stored
    // one.
    const float v = Value();
    Engine::RectTransform& rect = Rect();
    const Vector2 position = rect.AnchoredPosition();
    const Vector3 scale = rect.LocalScale();
    // Matches the whole number, not single bits. Combined cases are sums: 224 is 32 + 64 + 128, so
    // all three scale axes get v, while 96 (32 + 64) has no case and changes nothing.
    switch (m_Driven) {
        case 2: {
            float x = v;
            // With v at 0.5 and a parent 800 high, x becomes 400. The other cases ignore the mode.
            if (m_DrivingMode == DrivingModes::RelativeToParentHeight) {
                x = v * rect.ParentRect()->GetRect().height;
            }
            rect.SetAnchoredPosition({x, position.y});
            break;
        }
        case 4:
            rect.SetAnchoredPosition({position.x, v});
            break;
        case 6:
            rect.SetAnchoredPosition({v, v});
            break;
        case 8:
            rect.SetAnchoredPosition3D({position.x, position.y, v});
            break;
        case 14:
            rect.SetAnchoredPosition3D({v, v, v});
            break;
        case 16: {
            const Vector3 angles = rect.LocalEulerAngles();
            rect.SetLocalEulerAngles({angles.x, angles.y, v});
            break;
        }
        case 32:
            rect.SetLocalScale({v, scale.y, scale.z});
            break;
        case 64:
            rect.SetLocalScale({scale.x, v, scale.z});
            break;
        case 128:
            rect.SetLocalScale({scale.x, scale.y, v});
            break;
        case 224:
            rect.SetLocalScale({v, v, v});
            break;
        case 256:
            rect.SetAnchorMin({v, rect.AnchorMin().y});
            break;
        case 512:
            rect.SetAnchorMin({rect.AnchorMin().x, v});
            break;
        case 768:
            rect.SetAnchorMin({v, v});
            break;
        case 1024:
            rect.SetAnchorMax({v, rect.AnchorMax().y});
            break;
        case 2048:
            rect.SetAnchorMax({rect.AnchorMax().x, v});
            break;
        case 1280:
            // 1280 is 256 + 1024: both anchors get the same x and each keeps its own y.
            rect.SetAnchors({v, rect.AnchorMin().y}, {v, rect.AnchorMax().y});
            break;
        case 3072:
            rect.SetAnchorMax({v, v});
            break;
        case 3840:
            rect.SetAnchors({v, v}, {v, v});
            break;
        case 4096:
            rect.SetSizeDelta({v, rect.SizeDelta().y});
            break;
        case 8192:
            rect.SetSizeDelta({rect.SizeDelta().x, v});
            break;
        case 12288:
            rect.SetSizeDelta({v, v});
            break;
        case 16384:
            rect.SetPivot({v, rect.Pivot().y});
            break;
        case 32768:
            rect.SetPivot({rect.Pivot().x, v});
            break;
        case 49152:
            rect.SetPivot({v, v});
            break;
        default:
            break;
    }
}

}  // namespace Quorvel
