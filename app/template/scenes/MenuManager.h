#pragma once

#include "app/template/scenes/BaseSceneManager.h"

namespace QBGame::Gameplay {

/// The scene manager of the menu scene; it adds nothing to the base.
class MenuManager : public BaseSceneManager {};

}  // namespace QBGame::Gameplay
