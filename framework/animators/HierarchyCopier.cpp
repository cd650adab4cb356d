/*
 * Carries the pose of one transform tree over to another, or builds a bare tree with the same
 * names. The local copy pairs children by index where the counts agree and by name where they do
 * not. The global copy pairs by index only and gives up a branch whose counts differ. Both write a
 * parent before its children.
 */
#include "framework/animators/HierarchyCopier.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

std::string CountMismatch(const Engine::Transform& from, const Engine::Transform& to) {
    return fmt::format("from.transform.GetChildCount({}) != to.transform.GetChildCount({})", from.ChildCount(),
                       to.ChildCount());
}

// The first match wins, so several source children of one name all end up on the same target.
Engine::Ref<Engine::Transform> ChildNamed(const Engine::Transform& parent, const std::string& name) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const Engine::Ref<Engine::Transform> child = parent.GetChild(index);
        if (child->Name() == name) {
            return child;
        }
    }
    return {};
}

// Takes over only names and nesting; neither poses nor components of the source are copied.
Engine::Ref<Engine::GameObject> EmptyCopy(const Engine::Transform& source, Engine::Transform* parent) {
    const Engine::Ref<Engine::GameObject> copy = Engine::GameObject::Create(source.Name(), parent);
    for (int index = 0; index < source.ChildCount(); ++index) {
        EmptyCopy(*source.GetChild(index), copy->GetTransform());
    }
    return copy;
}

}  // namespace

void HierarchyCopier::CopyHierarchyRecursively(const Engine::Transform& from, Engine::Transform& to) {
    to.SetLocalScale(from.LocalScale());
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    // With equal counts the names are not compared, so the order of the children has to agree.
    if (from.ChildCount() == to.ChildCount()) {
        for (int index = 0; index < from.ChildCount(); ++index) {
            CopyHierarchyRecursively(*from.GetChild(index), *to.GetChild(index));
        }
        return;
    }
    // If the source has A and B and the target only B, B is copied and A is logged and skipped
    // with all below it. Extra target children are left untouched.
    for (int index = 0; index < from.ChildCount(); ++index) {
        const Engine::Ref<Engine::Transform> source = from.GetChild(index);
        if (const Engine::Ref<Engine::Transform> target = ChildNamed(to, source->Name())) {
            CopyHierarchyRecursively(*source, *target);
            continue;
        }
        QBLog::LBS("Error", CountMismatch(from, to) + " - from: " + EngineExtensions::GetPath(&from) +
                                " - to: " + EngineExtensions::GetPath(&to));
    }
}

void HierarchyCopier::CopyHierarchyRecursivelyGlobal(const Engine::Transform& from, Engine::Transform& to) {
    to.SetLocalScale(from.LocalScale());
    // Position and rotation are in world space but the scale stays local. The parent has to be set
    // first, as moving it later would carry its placed children along.
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
    // This transform has been written by now; only its descendants are left as they were.
    if (from.ChildCount() != to.ChildCount()) {
        QBLog::LBS("Error", CountMismatch(from, to));
        return;
    }
    for (int index = 0; index < from.ChildCount(); ++index) {
        CopyHierarchyRecursivelyGlobal(*from.GetChild(index), *to.GetChild(index));
    }
}

Engine::Ref<Engine::GameObject> HierarchyCopier::CreateEmptyHierearchy(const Engine::GameObject* object) {
    if (object == nullptr) {
        return {};
    }
    return CreateEmptyHierearchy(object->GetTransform());
}

Engine::Ref<Engine::GameObject> HierarchyCopier::CreateEmptyHierearchy(const Engine::Transform* trans) {
    // Null gives an empty reference, as it does in the overload for objects.
    if (trans == nullptr) {
        return {};
    }
    return EmptyCopy(*trans, nullptr);
}

}  // namespace ZADidaz
