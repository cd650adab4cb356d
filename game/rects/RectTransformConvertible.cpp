/*
 * Caches an object's RectTransform at a moment that depends on the edition: ZR2024 looks it up in
 * Awake, ZR2025 on first request.
 */
#include "game/rects/RectTransformConvertible.h"

namespace Quorvel {
namespace {

const Engine::Registered<RectTransformConvertible> c_RectTransformConvertibleType("RectTransformConvertible");

}  // namespace

void RectTransformConvertible::Describe(Engine::TypeBuilder<RectTransformConvertible>& /*type*/) {}

void RectTransformConvertible::Awake() {
    if (GetEdition() == Engine::Edition::ZR2024) {
        InitRectTransform();
    }
}

void RectTransformConvertible::InitRectTransform() {
    m_RectTransform = Engine::RectTransform::Of(this);
}

Engine::RectTransform* RectTransformConvertible::RectTransform() {
    // For ZR2024 the getter does no lookup, so it returns null until Awake has run.
    if (GetEdition() == Engine::Edition::ZR2025 && !m_RectTransform) {
        InitRectTransform();
    }
    return m_RectTransform.Get();
}

}  // namespace Quorvel
