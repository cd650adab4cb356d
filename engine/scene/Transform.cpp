/*
 * Stores a local position, rotation and scale, and derives the world placement from the chain of
 * parents. Local setters end in `MarkChanged`, which marks the cached matrices of the whole
 * subtree as stale, and `LocalToWorld` rebuilds them when next asked. World setters convert their
 * value into the parent's space and hand it to the local setter. Changes of parent or sibling
 * order are left to `Hierarchy`.
 */
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/math/QuaternionMath.h"
#include "engine/scene/Hierarchy.h"

namespace Engine {
namespace {

const Registered<Transform> c_TransformType;

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    // This name is bound to the local position, unlike the method `Position()`, which answers in
    // world space. The same goes for "rotation".
    type.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    type.Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
    type.Derived("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Derived("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    type.Derived("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

Transform* Transform::Root() {
    return m_Parent != nullptr ? m_Parent->Root() : this;
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    Hierarchy::Reparent(*this, parent, keepWorldPlacement);
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("'{}' has no child {}", Name(), index));
    }
    return m_Children[static_cast<size_t>(index)];
}

// Handles the first name and recurses with the rest: "A/B" looks for a child "A" and asks it for
// "B". An empty name means the transform itself, so "A//B" equals "A/B", and an empty path finds
// the transform it is called on. ".." at a root gives null.
Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto goOn = [&](Transform* next) -> Ref<Transform> {
        return next == nullptr || slash == std::string_view::npos ? next : next->Find(path.substr(slash + 1)).Get();
    };
    if (name.empty() || name == ".") {
        return goOn(GetTransform());
    }
    if (name == "..") {
        return goOn(m_Parent);
    }
    for (Transform* child : m_Children) {
        // The search goes on if the rest of the path fails below this child, so of two children
        // "A" the second is found when only it has a "B".
        if (const Ref<Transform> found = child->Name() == name ? goOn(child) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return this == ancestor || (m_Parent != nullptr && m_Parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
    if (m_Parent != nullptr) {
        return static_cast<int>(std::ranges::find(m_Parent->m_Children, this) - m_Parent->m_Children.begin());
    }
    const Scene* scene = GetGameObject()->GetScene();
    // A root without a scene searches an empty list and gets index 0.
    const std::vector<Ref<GameObject>> roots = scene != nullptr ? scene->Roots() : std::vector<Ref<GameObject>>();
    return static_cast<int>(std::find(roots.begin(), roots.end(), GetGameObject()) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    Hierarchy::Reorder(*this, index);
}

void Transform::SetLocalPosition(Vector3 position) {
    // Setting an equal value leaves the cached matrices, `HasChanged` and `Version` of the whole
    // subtree alone.
    if (position != m_LocalPosition) {
        m_LocalPosition = position;
        MarkChanged();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation != m_LocalRotation) {
        // Kept at unit length because `SetRotation` and `InverseTransformDirection` use the
        // conjugate as the inverse, which holds only for unit quaternions.
        m_LocalRotation = QuaternionMath::Normalized(rotation);
        MarkChanged();
    }
}

Vector3 Transform::LocalEulerAngles() const {
    return QuaternionMath::EulerAngles(m_LocalRotation);
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(QuaternionMath::Euler(degrees));
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale != m_LocalScale) {
        m_LocalScale = scale;
        MarkChanged();
    }
}

Vector3 Transform::Position() const {
    return LocalToWorld()[3];
}

void Transform::SetPosition(Vector3 position) {
    // Under an unturned parent at x = 10 with scale 2, a world x of 14 becomes a local x of 2.
    // Under a parent with scale zero the local position becomes the origin.
    SetLocalPosition(m_Parent != nullptr ? m_Parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    return m_Parent != nullptr ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World is parent times local, so local is the parent's inverse times world, in this order.
    // With a parent turned 90 degrees about an axis, a world turn of 120 about the same axis is
    // stored as 30.
    SetLocalRotation(m_Parent != nullptr ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
    return QuaternionMath::EulerAngles(Rotation());
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(QuaternionMath::Euler(degrees));
}

Vector3 Transform::LossyScale() const {
    return m_Parent != nullptr ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale;
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    SetRotation(QuaternionMath::LookRotation(point - Position(), up));
}

const Matrix4x4& Transform::LocalToWorld() const {
    if (m_MatrixIsStale) {
        Matrix4x4 local = glm::mat4_cast(m_LocalRotation);
        for (int axis = 0; axis < 3; ++axis) {
            // Scaling the columns of the rotation applies the scale first, along the object's own
            // axes, and the rotation after it.
            local[axis] *= m_LocalScale[axis];
        }
        // Asks the virtual getter and not the field, so a subclass that computes its position is
        // respected.
        local[3] = Vector4(LocalPosition(), 1.0f);
        AdjustLocalMatrix(local);
        // The parent rebuilds its own matrix first if it is stale, so a fresh matrix here implies
        // fresh ones above.
        m_LocalToWorld = m_Parent != nullptr ? m_Parent->LocalToWorld() * local : local;
        m_MatrixIsStale = false;
    }
    return m_LocalToWorld;
}

Matrix4x4 Transform::WorldToLocal() const {
    // A scale of zero has no inverse; everything then maps to the origin instead of to NaN.
    return glm::determinant(LocalToWorld()) != 0.0f ? glm::inverse(LocalToWorld()) : Matrix4x4(0.0f);
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return LocalToWorld() * Vector4(point, 1.0f);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return WorldToLocal() * Vector4(point, 1.0f);
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    // The zero leaves out the translation. For an unturned transform at x = 10 with scale 2, an x
    // of 1 becomes 12 as a point, 2 as a vector and 1 as a direction.
    return LocalToWorld() * Vector4(vector, 0.0f);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return WorldToLocal() * Vector4(vector, 0.0f);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return glm::conjugate(Rotation()) * direction;
}

void Transform::MarkChanged() {
    m_MatrixIsStale = true;
    m_HasChanged = true;
    ++m_Version;
    // Descends even into children that are already stale: stopping there would save time, but
    // their `Version` and `HasChanged` would miss this change.
    for (Transform* child : m_Children) {
        child->MarkChanged();
    }
}

}  // namespace Engine
