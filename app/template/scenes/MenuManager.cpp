/*
 * Registers MenuManager with the engine through one file-scope constant.
 */
#include "app/template/scenes/MenuManager.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<MenuManager> c_MenuManagerType;

}  // namespace
}  // namespace QBGame::Gameplay
