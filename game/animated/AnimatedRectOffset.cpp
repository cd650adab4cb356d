#include "game/animated/AnimatedRectOffset.h"

#include "engine/core/math/Mathf.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedRectOffset> c_AnimatedRectOffsetType("AnimatedRectOffset");

int LerpRounded(int from, int to, float t) {
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    return Engine::Mathf::RoundToInt(value);
}

}  // namespace

void AnimatedRectOffset::Describe(Engine::TypeBuilder<AnimatedRectOffset>& /*type*/) {}

RectOffset AnimatedRectOffset::GetEndValue() {
    const RectOffset& end = EndValue();
    m_Value.Top = end.Top;
    m_Value.Bottom = end.Bottom;
    m_Value.Left = end.Left;
    m_Value.Right = end.Right;
    return m_Value;
}

RectOffset AnimatedRectOffset::Lerp(const RectOffset& from, const RectOffset& to, float t) {
    t = Engine::Mathf::Clamp01(t);
    // Each component is read just before the same one is written, so either side may be the scratch record.
    m_Value.Top = LerpRounded(from.Top, to.Top, t);
    m_Value.Bottom = LerpRounded(from.Bottom, to.Bottom, t);
    m_Value.Left = LerpRounded(from.Left, to.Left, t);
    m_Value.Right = LerpRounded(from.Right, to.Right, t);
    return m_Value;
}

}  // namespace Quorvel
