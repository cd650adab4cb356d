/*
 * Registers the alias, a template instance, under an explicit name.
 */
#include "game/controllers/LMatHelper.h"

namespace Quorvel {
namespace {

const Engine::Registered<LMatHelper> c_LMatHelperType("Quorvel.LMatHelper");

}  // namespace
}  // namespace Quorvel
