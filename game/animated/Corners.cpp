#include "game/animated/Corners.h"

#include "engine/core/math/Mathf.h"

namespace Quorvel {

void Corners::Describe(Engine::TypeBuilder<Corners>& type) {
    type.Field("left", &Corners::left);
    type.Field("right", &Corners::right);
    type.Field("top", &Corners::top);
    type.Field("bottom", &Corners::bottom);
}

Corners Corners::Lerp(const Corners& from, const Corners& to, float t) {
    t = Engine::Mathf::Clamp01(t);
    return {Engine::Mathf::LerpUnclamped(from.left, to.left, t), Engine::Mathf::LerpUnclamped(from.right, to.right, t),
            Engine::Mathf::LerpUnclamped(from.top, to.top, t), Engine::Mathf::LerpUnclamped(from.bottom, to.bottom, t)};
}

Corners Corners::GetCorners(const Engine::RectTransform& rect) {
    return {rect.OffsetMin().x, -rect.OffsetMax().x, -rect.OffsetMax().y, rect.OffsetMin().y};
}

void Corners::SetCorners(Engine::RectTransform& rect, const Corners& corners) {
    rect.SetOffsetMin({corners.left, rect.OffsetMin().y});
    rect.SetOffsetMax({-corners.right, rect.OffsetMax().y});
    rect.SetOffsetMax({rect.OffsetMax().x, -corners.top});
    rect.SetOffsetMin({rect.OffsetMin().x, corners.bottom});
}

}  // namespace Quorvel
