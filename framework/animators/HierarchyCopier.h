#pragma once

#include "engine/core/object/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace ZADidaz {

/// Copies the placement of one hierarchy onto another, as a pose onto a twin skeleton, and makes empty copies of a
/// hierarchy. Children are matched by index when both sides have as many, by name otherwise. Main thread only.
class HierarchyCopier {
public:
    /// Local scale, position and rotation, down the whole tree. A source child without a target of its name is
    /// logged and skipped.
    static void CopyHierarchyRecursively(const Engine::Transform& from, Engine::Transform& to);
    /// Local scale with world position and rotation; children only when the counts agree.
    static void CopyHierarchyRecursivelyGlobal(const Engine::Transform& from, Engine::Transform& to);

    /// A new tree at the scene's root with the same names and shape, every transform at its default and no
    /// components; none for none.
    static Engine::Ref<Engine::GameObject> CreateEmptyHierearchy(const Engine::GameObject* object);
    static Engine::Ref<Engine::GameObject> CreateEmptyHierearchy(const Engine::Transform* trans);
};

}  // namespace ZADidaz
