#pragma once

#include "engine/core/object/Ref.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quorvel {

class PlayerAvatarView;

/// Puts a player avatar view on an instance of a generated body and points it at the body's parts by their names:
/// "Head", "Hands", "Eye_L_Geo", "Eye_R_Geo", "Base", a "Loc_<type>" locator per accessory type and an "Add_<bone>"
/// one per additional bone. The view is not initialised.
Engine::Ref<PlayerAvatarView> AddPlayerAvatarView(Engine::GameObject& body);

}  // namespace Quorvel
