#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Ref.h"
#include "game/binding/variables/Families.h"

namespace Engine {
class GameObject;
class Selectable;
}  // namespace Engine

/// What the profile and looks screens do alike. Main thread only.
namespace Quorvel::ZR2024::ProfileScreens {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);
void SetFlag(const Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable>& flag, bool value);
/// Through the current event system; null clears the selection.
void Select(Engine::GameObject* object);
void BlockInput(bool block, const std::string& reason);
/// Links the controls left and right in one circle, in order; missing controls drop out. The other directions stay.
void LinkCircle(std::vector<Engine::Selectable*> circle);

}  // namespace Quorvel::ZR2024::ProfileScreens
