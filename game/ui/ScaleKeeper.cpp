/*
 * Binds to content the scale that `LateUpdate` writes to the transform.
 */
#include "game/ui/ScaleKeeper.h"

namespace Quorvel {
namespace {

const Engine::Registered<ScaleKeeper> c_ScaleKeeperType;

}  // namespace

void ScaleKeeper::Describe(Engine::TypeBuilder<ScaleKeeper>& type) {
    type.Field("scale", &ScaleKeeper::m_Scale);
}

}  // namespace Quorvel
