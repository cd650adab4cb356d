#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace ZADidaz::EngineExtensions {

/// "Top/Middle/Name". A missing transform or root is reported and gives the empty text.
std::string GetHierarchyAsFormatedString(const Engine::Transform* trans);
/// The part below `root`; the whole when that is no ancestor.
std::string GetHierarchyAsFormatedString(const Engine::Transform* trans, const Engine::Transform* root);
/// "/Top/Middle/Name"; empty for null. The builder appends that to a text.
std::string GetPath(const Engine::Transform* trans);
std::string& GetPathBuilder(const Engine::Transform* trans, std::string& builder);

/// The parent's other children; nothing, rather than an empty list, when there is none.
std::optional<std::vector<Engine::Ref<Engine::Transform>>> GetBrothers(const Engine::Transform* trans);

/// Null is ignored.
void SetLayer(Engine::Transform* trans, int layer, bool recursive);
void SetLayer(Engine::GameObject* object, int layer, bool recursive);

/// The most that one call may turn: an int is degrees, a float is radians.
struct TurnLimit {
    TurnLimit(int maxDegreeDelta);
    TurnLimit(float maxRadianDelta);

    float Degrees;
};

void RotateTowards(Engine::Transform& trans, Engine::Quaternion rotation, TurnLimit limit);
void RotateTowards(Engine::Transform& trans, Engine::Vector3 eulerAngles, TurnLimit limit);
void SmoothLookAt(Engine::Transform& trans, Engine::Vector3 worldPosition, TurnLimit limit);
void SmoothLookAt(Engine::Transform& trans, Engine::Vector3 worldPosition, Engine::Vector3 worldUp, TurnLimit limit);
void SmoothLookAt(Engine::Transform& trans, const Engine::Transform& target, TurnLimit limit);
void SmoothLookAt(Engine::Transform& trans, const Engine::Transform& target, Engine::Vector3 worldUp, TurnLimit limit);
/// A negative step moves away.
void MoveTowards(Engine::Transform& trans, Engine::Vector3 position, float maxPositionDelta);

}  // namespace ZADidaz::EngineExtensions
