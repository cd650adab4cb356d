/*
 * Walks the transform tree, downward through children or upward through parents, to pick out
 * objects by name. The public searches by name mostly wrap the name in a NameTest and pass it with
 * the starting transform to a few file-local walkers; the versions that return objects map the
 * transforms found to their owners. The searches share no state and cache nothing, so a repeated
 * search walks the tree again.
 */
#include "framework/scene/Finder.h"

#include <fmt/format.h>

#include "framework/checks/Validity.h"
#include "framework/data/TypeNames.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

using Engine::Transform;

// Borrows the text of the name, so a test must not outlive the string that the caller passed in.
struct NameTest {
    std::string_view Name;
    bool Exact;

    bool operator()(const Transform* transform) const {
        return Exact ? transform->Name() == Name : transform->Name().find(Name) != std::string::npos;
    }
};

NameTest Named(std::string_view name) {
    return {name, true};
}

NameTest Containing(std::string_view name) {
    return {name, false};
}

// Passes null through, so a search that found no transform ends as a null object and not as a
// dereference.
Engine::GameObject* ObjectOf(const Transform* transform) {
    return transform ? transform->GetGameObject() : nullptr;
}

// Takes only the text and not the Exact flag, so a containment search that lands here needs the
// whole name.
Transform* FindSceneWide(std::string_view name) {
    const Finder::ObjectRef object = Engine::GameObject::Find(name);
    return object ? object->GetTransform() : nullptr;
}

// With a root whose children are A and Door, where A also has a child Door, the exact search
// returns the root's own Door. The containment search enters A first and returns the Door inside
// it.
Transform* FindObject(Transform* root, NameTest matches, bool considerRoot) {
    if (!root) {
        return FindSceneWide(matches.Name);
    }
    if (considerRoot && matches(root)) {
        return root;
    }
    // Find compares whole names, so a containment search has to skip this shortcut and test the
    // children one by one.
    if (Transform* direct = matches.Exact ? root->Find(matches.Name).Get() : nullptr) {
        return direct;
    }
    for (Transform* child : root->Children()) {
        // Passes true because the caller's choice to leave out the root concerns the starting
        // object alone; every object below it is a candidate.
        if (Transform* found = FindObject(child, matches, true)) {
            return found;
        }
    }
    return nullptr;
}

// A null start never enters the loop and gives an empty list. The order runs from the start
// towards the top, which FindObjectUpwardStraight relies on when it takes the first entry as the
// nearest.
Finder::Transforms FindObjectsUpwardStraight(Transform* start, NameTest matches, bool considerRoot) {
    Finder::Transforms found;
    for (Transform* transform = start; transform; transform = transform->ParentOrNull()) {
        if ((considerRoot || transform != start) && matches(transform)) {
            found.emplace_back(transform);
        }
    }
    return found;
}

Transform* FindObjectUpwardStraight(Transform* start, NameTest matches, bool considerRoot) {
    if (!start) {
        return FindSceneWide(matches.Name);
    }
    const Finder::Transforms found = FindObjectsUpwardStraight(start, matches, considerRoot);
    return found.empty() ? nullptr : found.front().Get();
}

// Tests the start, then its parent's children, then repeats from the parent. For Room/Table/Cup,
// starting at Cup, the order is Cup, the children of Table, Table, the children of Room, Room.
// Objects below a sibling are not visited.
Transform* FindObjectUpward(Transform* start, NameTest matches) {
    if (!start) {
        return FindSceneWide(matches.Name);
    }
    if (matches(start)) {
        return start;
    }
    Transform* parent = start->ParentOrNull();
    // The climb ends at an object without a parent, so other top-level objects of the scene are
    // not compared with the name.
    if (!parent) {
        return nullptr;
    }
    for (Transform* sibling : parent->Children()) {
        if (matches(sibling)) {
            return sibling;
        }
    }
    return FindObjectUpward(parent, matches);
}

void CollectObjects(Transform* root, NameTest matches, bool considerRoot, bool onlyActive, Finder::Transforms& list) {
    // Returning here cuts off the whole branch, including objects below that are themselves
    // active. The test covers the root even when considerRoot is false, but no object above the
    // root is asked.
    if (!root || (onlyActive && !root->GetGameObject()->ActiveSelf())) {
        return;
    }
    if (considerRoot && matches(root)) {
        list.emplace_back(root);
    }
    for (Transform* child : root->Children()) {
        CollectObjects(child, matches, true, onlyActive, list);
    }
}

Finder::Transforms FindObjects(Transform* root, NameTest matches, bool considerRoot, bool onlyActive = false) {
    Finder::Transforms found;
    CollectObjects(root, matches, considerRoot, onlyActive, found);
    return found;
}

}  // namespace

// A null root widens the search to the scenes instead of giving a miss, so a caller that needs a
// result from below a certain object must check that object first.
Finder::TransformRef Finder::FindTransform(Place root, std::string_view name, bool considerRoot) {
    return FindObject(root.Transform, Named(name), considerRoot);
}

Finder::TransformRef Finder::FindTransformC(Place root, std::string_view name, bool considerRoot) {
    return FindObject(root.Transform, Containing(name), considerRoot);
}

Finder::ObjectRef Finder::FindSceneObject(Place root, std::string_view name, bool considerRoot) {
    return ObjectOf(FindTransform(root, name, considerRoot));
}

Finder::ObjectRef Finder::FindSceneObjectC(Place root, std::string_view name, bool considerRoot) {
    return ObjectOf(FindTransformC(root, name, considerRoot));
}

bool Finder::FindSceneObject(ObjectRef& result, Engine::GameObject* root, std::string_view objectName,
                             std::optional<bool> setActive, bool logError) {
    // The result is overwritten before it is checked, so a failed search also loses what the
    // caller held there. The root itself is not a candidate, because considerRoot keeps its
    // default.
    result = FindSceneObject(Place(root), objectName);
    if (!EngineExtensions::IsValid(result, objectName, true, nullptr, logError)) {
        return false;
    }
    // Tests whether a value was given, not the value itself: false switches the object off, and an
    // empty optional leaves its state alone.
    if (setActive) {
        result->SetActive(*setActive);
    }
    return true;
}

// A transform without a parent yields a null place, so its search becomes scene-wide, just as for
// a null transform.
Finder::TransformRef Finder::FindBrother(Transform* transform, std::string_view name) {
    return FindTransform(transform ? transform->ParentOrNull() : nullptr, name);
}

Finder::TransformRef Finder::FindBrotherC(Transform* transform, std::string_view name) {
    return FindTransformC(transform ? transform->ParentOrNull() : nullptr, name);
}

Finder::TransformRef Finder::FindTransformUpwardStraight(Place start, std::string_view name, bool considerRoot) {
    return FindObjectUpwardStraight(start.Transform, Named(name), considerRoot);
}

Finder::TransformRef Finder::FindTransformUpwardStraightC(Place start, std::string_view name, bool considerRoot) {
    return FindObjectUpwardStraight(start.Transform, Containing(name), considerRoot);
}

Finder::ObjectRef Finder::FindSceneObjectUpwardStraight(Place start, std::string_view name, bool considerRoot) {
    return ObjectOf(FindTransformUpwardStraight(start, name, considerRoot));
}

Finder::ObjectRef Finder::FindSceneObjectUpwardStraightC(Place start, std::string_view name, bool considerRoot) {
    return ObjectOf(FindTransformUpwardStraightC(start, name, considerRoot));
}

// Leaving out considerRoot selects another walk, not a default: this overload also tests siblings,
// while the one with the flag looks only at the start and its ancestors.
Finder::TransformRef Finder::FindTransformUpwardStraight(Transform* start, std::string_view name) {
    return FindObjectUpward(start, Named(name));
}

Finder::TransformRef Finder::FindTransformUpwardStraightC(Transform* start, std::string_view name) {
    return FindObjectUpward(start, Containing(name));
}

Finder::ObjectRef Finder::FindSceneObjectUpwardStraight(Transform* start, std::string_view name) {
    return FindSceneObjectUpward(start, name);
}

Finder::ObjectRef Finder::FindSceneObjectUpwardStraightC(Transform* start, std::string_view name) {
    return FindSceneObjectUpwardC(start, name);
}

Finder::ObjectRef Finder::FindSceneObjectUpward(Place start, std::string_view name) {
    return ObjectOf(FindObjectUpward(start.Transform, Named(name)));
}

Finder::ObjectRef Finder::FindSceneObjectUpwardC(Place start, std::string_view name) {
    return ObjectOf(FindObjectUpward(start.Transform, Containing(name)));
}

Finder::Transforms Finder::FindTransforms(Place root, std::string_view name, bool considerRoot) {
    return FindObjects(root.Transform, Named(name), considerRoot);
}

Finder::Transforms Finder::FindTransformsC(Place root, std::string_view name, bool considerRoot) {
    return FindObjects(root.Transform, Containing(name), considerRoot);
}

Finder::Transforms Finder::FindTransformsCA(Place root, std::string_view name, bool considerRoot) {
    return FindObjects(root.Transform, Containing(name), considerRoot, true);
}

Finder::Objects Finder::FindSceneObjects(Place root, std::string_view name, bool considerRoot) {
    return TransformListToSceneObjects(FindTransforms(root, name, considerRoot));
}

Finder::Objects Finder::FindSceneObjectsC(Place root, std::string_view name, bool considerRoot) {
    return TransformListToSceneObjects(FindTransformsC(root, name, considerRoot));
}

// Unlike the upward search for a single object, a null start gives an empty list here and no
// scene-wide lookup.
Finder::Transforms Finder::FindTransformsUpward(Place start, std::string_view name, bool considerRoot) {
    return FindObjectsUpwardStraight(start.Transform, Named(name), considerRoot);
}

Finder::Transforms Finder::FindTransformsUpwardC(Place start, std::string_view name, bool considerRoot) {
    return FindObjectsUpwardStraight(start.Transform, Containing(name), considerRoot);
}

Finder::Objects Finder::FindSceneObjectsUpward(Place start, std::string_view name, bool considerRoot) {
    return TransformListToSceneObjects(FindTransformsUpward(start, name, considerRoot));
}

Finder::Objects Finder::FindSceneObjectsUpwardC(Place start, std::string_view name, bool considerRoot) {
    return TransformListToSceneObjects(FindTransformsUpwardC(start, name, considerRoot));
}

// Neither descends level by level nor falls back to the scenes; a null root is logged and gives
// null.
Finder::TransformRef Finder::FindInChildren(Transform* root, std::string_view name) {
    if (!root) {
        QBLog::Log("Error", "Finder :: FindInChildren -> The given parent is null");
        return nullptr;
    }
    const TransformRef child = root->Find(name);
    if (!child) {
        QBLog::Log("Error", fmt::format("Finder :: FindInChildren -> Cannot find any object of name {} in {} children",
                                        name, root->Name()));
    }
    return child;
}

Finder::Objects Finder::FindAllSceneObjectsIn(Transform* root) {
    if (!root) {
        QBLog::Log("Error", "Finder :: FindInAllChildren -> The given root is null");
        return {};
    }
    return TransformListToSceneObjects(root->GetComponentsInChildren<Transform>());
}

Finder::Objects Finder::FindParents(Engine::GameObject* object) {
    Objects parents;
    // Place turns a null object into a null transform, so the list is then empty. Otherwise the
    // object comes first and its topmost ancestor last.
    for (Transform* transform = Place(object).Transform; transform; transform = transform->ParentOrNull()) {
        parents.emplace_back(transform->GetGameObject());
    }
    return parents;
}

Finder::TransformRef Finder::FindRootParent(Transform* transform) {
    return transform ? transform->Root() : nullptr;
}

// Adds one entry for each transform, null where there is no transform, so positions in both lists
// match.
Finder::Objects Finder::TransformListToSceneObjects(const Transforms& transforms) {
    Objects objects;
    for (const TransformRef& transform : transforms) {
        objects.emplace_back(ObjectOf(transform));
    }
    return objects;
}

// Counts the transform itself, so a leaf gives 1 and a parent of two leaves gives 1 + 1 + 1 = 3.
// The transform must not be null.
int Finder::CountNodesRecursively(Transform* transform) {
    int count = 1;
    for (Transform* child : transform->Children()) {
        count += CountNodesRecursively(child);
    }
    return count;
}

// The list is both the result and the queue: entries before next have had their children added.
// With children A and B under the root, and C under A, depth 1 gives root, A, B and depth 2 adds
// C. A depth of 0 or less leaves just the root.
std::vector<Transform*> Finder::LevelsBelow(Transform* root, int maxDepth, bool considerRoot) {
    if (!root) {
        return {};
    }
    std::vector<Transform*> visited{root};
    size_t next = 0;
    for (int depth = 1; depth <= maxDepth && next < visited.size(); ++depth) {
        // levelEnd is fixed before the children are appended; comparing with the growing size
        // would run through all levels in one pass and ignore maxDepth.
        for (const size_t levelEnd = visited.size(); next < levelEnd; ++next) {
            const std::vector<Transform*>& children = visited[next]->Children();
            visited.insert(visited.end(), children.begin(), children.end());
        }
    }
    // The root is dropped only now, because the walk needs it as its first entry.
    if (!considerRoot) {
        visited.erase(visited.begin());
    }
    return visited;
}

void Finder::ReportMissingComponent(std::string_view objectName, const std::type_info& type) {
    EngineExtensions::ReportInvalid(fmt::format("{}.{}", objectName, TypeNameOf(type)));
}

}  // namespace ZADidaz
