/*
 * Names an asset status through the engine's enum reflection.
 */
#include "game/assets/AsyncOperationResult.h"

#include "engine/core/reflection/Enum.h"

namespace Quorvel {

std::string StatusName(Engine::AssetStatus status) {
    return Engine::EnumName(status);
}

}  // namespace Quorvel
