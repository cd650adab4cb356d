/*
 * Registers the tab under its type name and describes no fields.
 */
#include "game/seasongauges/ZRMATab.h"

namespace Quorvel {
namespace {

const Engine::Registered<ZRMATab> c_ZRMATabType("Quorvel.ZRMATab");

}  // namespace

void ZRMATab::Describe(Engine::TypeBuilder<ZRMATab>& /*type*/) {}

}  // namespace Quorvel
