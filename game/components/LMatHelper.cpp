/*
 * Registers LMatHelper under a fixed name; its one field comes from ObjectHelper.
 */
#include "game/components/LMatHelper.h"

#include "engine/graphics/materials/Material.h"

namespace Quorvel {
namespace {

const Engine::Registered<LMatHelper> c_LMatHelperType("Quorvel.LMatHelper");

}  // namespace
}  // namespace Quorvel
