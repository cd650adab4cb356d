/*
 * Names, lists, relabels, turns and moves transforms in a scene hierarchy. The path functions
 * differ in how they treat null and in where they stop, but share one recursive climb towards the
 * top. The SmoothLookAt overloads reduce their target to a direction and then to a rotation, which
 * the quaternion RotateTowards applies. No state is kept here, so a gradual turn or move comes
 * from calling again with the same goal.
 */
#include "framework/extensions/TransformExtensions.h"

#include "engine/core/math/QuaternionMath.h"
#include "engine/core/math/VectorMath.h"
#include "framework/checks/Validity.h"

namespace ZADidaz::EngineExtensions {
namespace {

// Climbs parent by parent and joins the names on the way back, leaving out the root. For
// Top/Middle/Name with root Top the result is "Middle/Name"; a root that is never met lets the
// climb run to the top.
std::string PathBelow(const Engine::Transform& trans, const Engine::Transform* root) {
    const Engine::Transform* parent = trans.ParentOrNull();
    return parent == nullptr || parent == root ? trans.Name() : PathBelow(*parent, root) + "/" + trans.Name();
}

}  // namespace

std::string GetHierarchyAsFormatedString(const Engine::Transform* trans) {
    return IsValid(trans, "GetHierarchyAsFormatedString.trans") ? PathBelow(*trans, nullptr) : "";
}

std::string GetHierarchyAsFormatedString(const Engine::Transform* trans, const Engine::Transform* root) {
    // PathBelow compares only parents with the root, so starting at the root itself would miss it
    // and return the whole path.
    if (!IsValid(trans, "GetHierarchyAsFormatedString.trans") || !IsValid(root, "GetHierarchyAsFormatedString.root") ||
        trans == root) {
        return "";
    }
    return PathBelow(*trans, root);
}

std::string GetPath(const Engine::Transform* trans) {
    return IsNull(trans) ? "" : "/" + PathBelow(*trans, nullptr);
}

std::string& GetPathBuilder(const Engine::Transform* trans, std::string& builder) {
    return builder.append(GetPath(trans));
}

std::optional<std::vector<Engine::Ref<Engine::Transform>>> GetBrothers(const Engine::Transform* trans) {
    // A count below two means that the transform is the only child, so the list built further down
    // has at least one entry.
    if (IsNull(trans) || trans->ParentOrNull() == nullptr || trans->ParentOrNull()->ChildCount() < 2) {
        return std::nullopt;
    }
    std::vector<Engine::Ref<Engine::Transform>> brothers;
    for (Engine::Transform* child : trans->ParentOrNull()->Children()) {
        if (child != trans) {
            brothers.emplace_back(child);
        }
    }
    return brothers;
}

void SetLayer(Engine::Transform* trans, int layer, bool recursive) {
    if (IsNull(trans)) {
        return;
    }
    trans->GetGameObject()->SetLayer(layer);
    if (recursive) {
        for (Engine::Transform* child : trans->Children()) {
            SetLayer(child, layer, true);
        }
    }
}

void SetLayer(Engine::GameObject* object, int layer, bool recursive) {
    if (IsNonNull(object)) {
        SetLayer(object->GetTransform(), layer, recursive);
    }
}

// The argument's type picks the unit: 90 means 90 degrees, while 1.5708f is taken as radians and
// becomes about 90 degrees. A double converts equally well to both and does not compile.
TurnLimit::TurnLimit(int maxDegreeDelta) : Degrees(static_cast<float>(maxDegreeDelta)) {}

TurnLimit::TurnLimit(float maxRadianDelta) : Degrees(maxRadianDelta * Engine::Mathf::Rad2Deg) {}

void RotateTowards(Engine::Transform& trans, Engine::Quaternion rotation, TurnLimit limit) {
    trans.SetRotation(Engine::QuaternionMath::RotateTowards(trans.Rotation(), rotation, limit.Degrees));
}

void RotateTowards(Engine::Transform& trans, Engine::Vector3 eulerAngles, TurnLimit limit) {
    RotateTowards(trans, Engine::QuaternionMath::Euler(eulerAngles), limit);
}

void SmoothLookAt(Engine::Transform& trans, Engine::Vector3 worldPosition, TurnLimit limit) {
    SmoothLookAt(trans, worldPosition, Engine::VectorMath::Up, limit);
}

void SmoothLookAt(Engine::Transform& trans, Engine::Vector3 worldPosition, Engine::Vector3 worldUp, TurnLimit limit) {
    // The direction runs from the transform to the point, so it has to be taken from the current
    // position at each call.
    RotateTowards(trans, Engine::QuaternionMath::LookRotation(worldPosition - trans.Position(), worldUp), limit);
}

void SmoothLookAt(Engine::Transform& trans, const Engine::Transform& target, TurnLimit limit) {
    SmoothLookAt(trans, target.Position(), limit);
}

void SmoothLookAt(Engine::Transform& trans, const Engine::Transform& target, Engine::Vector3 worldUp, TurnLimit limit) {
    SmoothLookAt(trans, target.Position(), worldUp, limit);
}

void MoveTowards(Engine::Transform& trans, Engine::Vector3 position, float maxPositionDelta) {
    trans.SetPosition(Engine::VectorMath::MoveTowards(trans.Position(), position, maxPositionDelta));
}

}  // namespace ZADidaz::EngineExtensions
