#pragma once

#include <optional>

#include "engine/animation/clips/AnimationClip.h"
#include "engine/core/reflection/Members.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// The field that a curve drives, read and written as four numbers.
class AnimatedField {
public:
    /// None, with a warning, when the object, the component or the field is not there.
    static std::optional<AnimatedField> Find(Transform& root, const ClipCurve& curve);

    Vector4 Get() const;
    /// Does nothing once the target is gone.
    void Set(Vector4 value) const;

private:
    Ref<Object> m_Target;
    std::optional<MemberPath> m_Member;
    int m_BlendShape = -1;
};

}  // namespace Engine
