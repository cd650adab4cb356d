/*
 * Binds an animation curve, given by object path, component and field name, to one value below a
 * root transform, and moves that value in and out as a Vector4. Find does the lookups by name once
 * and keeps either a reflected member or a blend shape's index; Get and Set then branch on which
 * it is. A plain number fills all four parts when read, but only x counts when written.
 */
#include "engine/animation/clips/AnimatedField.h"

#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"

namespace Engine {
namespace {

constexpr std::string_view c_BlendShapePrefix = "blendShape.";

// A path that starts with '~' may begin at any depth: "~Hand/Ring" is tried as "Hand/Ring" from
// the root, then from each descendant, depth first, and the first match wins. The recursion passes
// the path with its '~', or the search would stop one level down.
Transform* FindAnimatedObject(Transform& root, std::string_view path) {
    if (!path.starts_with('~')) {
        return root.Find(path);
    }
    if (Transform* found = root.Find(path.substr(1))) {
        return found;
    }
    for (Transform* child : root.Children()) {
        if (Transform* found = FindAnimatedObject(*child, path)) {
            return found;
        }
    }
    return nullptr;
}

Ref<Object> FindAnimatedTarget(Transform& root, const ClipCurve& curve) {
    const Transform* found = FindAnimatedObject(root, curve.path);
    const TypeInfo* type = Types::Find(curve.component, root.GetEdition());
    if (found == nullptr || type == nullptr) {
        return nullptr;
    }
    // A GameObject is not among its own components, so curves on the object itself are answered
    // before GetComponent.
    if (*type == TypeOf<GameObject>()) {
        return found->GetGameObject();
    }
    return found->GetGameObject()->GetComponent(*type);
}

}  // namespace

std::optional<AnimatedField> AnimatedField::Find(Transform& root, const ClipCurve& curve) {
    AnimatedField field;
    field.m_Target = FindAnimatedTarget(root, curve);
    const Ref<SkinnedMeshRenderer> skinned = field.m_Target.As<SkinnedMeshRenderer>();
    // "blendShape.Smile" looks up "Smile" in the mesh. Other fields of a skinned renderer, or one
    // without a mesh, go through reflection instead.
    if (skinned && skinned->SharedMesh() && curve.field.starts_with(c_BlendShapePrefix)) {
        field.m_BlendShape = skinned->SharedMesh()->GetBlendShapeIndex(curve.field.substr(c_BlendShapePrefix.size()));
    } else if (field.m_Target) {
        field.m_Member = MemberPath::Find(field.m_Target->GetType(), curve.field);
    }
    // A missing object, type, component, member or blend shape all end here, so a returned field
    // has something to read and write.
    if (!field.m_Member && field.m_BlendShape < 0) {
        Log::Warning(fmt::format("An animation finds no {}.{} at '{}'", curve.component, curve.field, curve.path),
                     &root);
        return std::nullopt;
    }
    return field;
}

Vector4 AnimatedField::Get() const {
    if (!m_Member) {
        return Vector4(m_Target.As<SkinnedMeshRenderer>()->GetBlendShapeWeight(m_BlendShape));
    }
    const Boxed value = m_Member->Get(*m_Target);
    if (const auto* vector = value.As<Vector2>()) {
        return Vector4(*vector, 0.0f, 0.0f);
    }
    if (const auto* vector = value.As<Vector3>()) {
        return Vector4(*vector, 0.0f);
    }
    if (const auto* vector = value.As<Vector4>()) {
        return *vector;
    }
    if (const auto* color = value.As<Color>()) {
        return color->ToVector4();
    }
    if (const auto* rotation = value.As<Quaternion>()) {
        // Around zero, like the keys that it is blended with.
        return Vector4(glm::mod(QuaternionMath::EulerAngles(*rotation) + 180.0f, 360.0f) - 180.0f, 0.0f);
    }
    // A value that does not convert to float reads as 0.
    const Boxed number = value.ConvertTo(TypeOf<float>());
    return Vector4(number ? *number.As<float>() : 0.0f);
}

void AnimatedField::Set(Vector4 value) const {
    // Writing to a target that is gone does nothing.
    if (!m_Target) {
        return;
    }
    if (!m_Member) {
        m_Target.As<SkinnedMeshRenderer>()->SetBlendShapeWeight(m_BlendShape, value.x);
        return;
    }
    const TypeInfo& type = m_Member->ValueType();
    Boxed boxed;
    if (type == TypeOf<Vector2>()) {
        boxed = Boxed::Of(Vector2(value));
    } else if (type == TypeOf<Vector3>()) {
        boxed = Boxed::Of(Vector3(value));
    } else if (type == TypeOf<Vector4>()) {
        boxed = Boxed::Of(value);
    } else if (type == TypeOf<Color>()) {
        boxed = Boxed::Of(Color(value));
    } else if (type == TypeOf<Quaternion>()) {
        boxed = Boxed::Of(QuaternionMath::Euler(Vector3(value)));
    } else {
        // Kinds other than Real take the nearest whole number, halves away from zero: 0.6 writes
        // 1, and -2.5 writes -3. The box holds a float in both cases, whatever the member's type.
        boxed = Boxed::Of(type.kind == TypeInfo::Kind::Real ? value.x : std::round(value.x));
    }
    m_Member->Set(*m_Target, boxed);
}

}  // namespace Engine
