/*
 * Holds a rectangle's anchors at two stored values by writing them again in LateUpdate. Awake
 * looks the rectangle up once, and InitFromTransform and LateUpdate do nothing while that
 * reference is empty. To keep anchors changed at run time, call InitFromTransform before the next
 * late update.
 */
#include "game/animated/AnchorsKeeper.h"

#include "engine/core/log/Log.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnchorsKeeper> c_AnchorsKeeperType("AnchorsKeeper");

}  // namespace

void AnchorsKeeper::Describe(Engine::TypeBuilder<AnchorsKeeper>& type) {
    type.Field("anchorMin", &AnchorsKeeper::m_AnchorMin);
    type.Field("anchorMax", &AnchorsKeeper::m_AnchorMax);
    type.Method("InitFromTransform", &AnchorsKeeper::InitFromTransform);
}

void AnchorsKeeper::Awake() {
    m_RectTransform = Engine::RectTransform::Of(this);
    if (!m_RectTransform) {
        Engine::Log::Error("AnchorsKeeper must be attached to a RectTransform", this);
        SetEnabled(false);
    }
}

void AnchorsKeeper::InitFromTransform() {
    if (m_RectTransform) {
        m_AnchorMin = m_RectTransform->AnchorMin();
        m_AnchorMax = m_RectTransform->AnchorMax();
    }
}

void AnchorsKeeper::LateUpdate() {
    if (m_RectTransform) {
        m_RectTransform->SetAnchors(m_AnchorMin, m_AnchorMax);
    }
}

}  // namespace Quorvel
