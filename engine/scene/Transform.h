#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An object's place in the hierarchy and in the world.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Ref<Transform> Parent() const { return m_Parent; }
    /// For walks that must be quick: null at a root.
    Transform* ParentOrNull() const { return m_Parent; }
    Transform* Root();

    /// A null parent makes a root of the same scene. Throws when that would make a cycle.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);

    /// Copy the list before calling anything that may change it.
    const std::vector<Transform*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws when there is none.
    Ref<Transform> GetChild(int index) const;

    /// A child by name, active or not; "A/B" goes down and ".." up.
    Ref<Transform> Find(std::string_view path) const;

    /// Also true for the transform itself.
    bool IsChildOf(const Transform* ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    virtual Vector3 LocalPosition() const { return m_LocalPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    /// The world scale, exact unless something above is both turned and stretched.
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    void LookAt(Vector3 point, Vector3 up = {0, 1, 0});

    /// Cached until this or a transform above it changes.
    const Matrix4x4& LocalToWorld() const;
    Matrix4x4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;

    /// Set by every change of the world placement; only its reader clears it.
    bool HasChanged() const { return m_HasChanged; }
    void SetHasChanged(bool changed) { m_HasChanged = changed; }

    /// Grows with every change of the world placement, for caches.
    uint32_t Version() const { return m_Version; }

    /// Grows whenever any object changes parent, place among its siblings, active state or components.
    static uint64_t HierarchyVersion();

protected:
    /// For a subclass whose local position has changed: invalidates this and all below.
    void MarkChanged();

    /// Also runs while the object is inactive or being built.
    virtual void OnParentChanged() {}

    /// Lets a subclass add to the matrix what position, rotation and scale are not to report.
    virtual void AdjustLocalMatrix(Matrix4x4& /*local*/) const {}

private:
    friend class Hierarchy;

    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vector3 m_LocalPosition{0.0f};
    Quaternion m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_LocalScale{1.0f};
    mutable Matrix4x4 m_LocalToWorld{1.0f};
    mutable bool m_MatrixIsStale = true;
    bool m_HasChanged = true;
    uint32_t m_Version = 0;
};

}  // namespace Engine
