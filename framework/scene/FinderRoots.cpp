#include <unordered_map>

#include "engine/core/object/ProcessState.h"
#include "framework/checks/Validity.h"
#include "framework/log/QBLog.h"
#include "framework/scene/Finder.h"

namespace ZADidaz {
namespace {

struct RootTable {
    std::unordered_map<ReferenceKey, Finder::TransformRef> Roots;
};

auto& NamedRoots() {
    return Engine::ProcessState<RootTable>().Roots;
}

}  // namespace

void Finder::AddRoot(const ReferenceKey& rootRef, Engine::Transform* transform) {
    NamedRoots()[rootRef] = transform;
}

Finder::TransformRef Finder::FindRoot(const ReferenceKey& rootRef) {
    if (!EngineExtensions::IsValid(rootRef, "Finder.FindRoot.rootRef")) {
        return nullptr;
    }
    if (const auto entry = NamedRoots().find(rootRef); entry != NamedRoots().end() && entry->second) {
        return entry->second;
    }
    const ObjectRef existing = Engine::GameObject::Find(rootRef.ToString());
    if (!existing) {
        return CreateRoot(rootRef);
    }
    AddRoot(rootRef, existing->GetTransform());
    return existing->GetTransform();
}

Finder::TransformRef Finder::CreateRoot(const ReferenceKey& rootRef) {
    Engine::Transform* root = Engine::GameObject::Create(rootRef.ToString())->GetTransform();
    AddRoot(rootRef, root);
    return root;
}

Finder::TransformRef Finder::PushToRoot(const ReferenceKey& rootRef, Engine::Transform* transform) {
    const TransformRef parent = FindRoot(rootRef);
    // A manager may sit on the very root that it is put under.
    if (EngineExtensions::IsValid(transform, "Finder.PushToRoot.transform") && transform != parent.Get()) {
        transform->SetParent(parent, false);
    }
    return parent;
}

void Finder::DestroyRoot(const ReferenceKey& rootRef) {
    if (const TransformRef root = FindRoot(rootRef)) {
        Engine::Destroy(root->GetGameObject());
        RemoveRoot(rootRef);
    }
}

void Finder::DestroyRootImmediate(const ReferenceKey& rootRef) {
    if (const TransformRef root = FindRoot(rootRef)) {
        Engine::DestroyImmediate(root->GetGameObject());
        RemoveRoot(rootRef);
    }
}

void Finder::RemoveRoot(const ReferenceKey& rootRef) {
    if (EngineExtensions::IsValid(rootRef, "Finder.RemoveRoot.rootRef") && NamedRoots().erase(rootRef) == 0) {
        QBLog::Log("Error", "RemoveRoot(" + rootRef.ToString() + "): Root is not referenced");
    }
}

void Finder::ClearRoots() {
    NamedRoots().clear();
}

}  // namespace ZADidaz
