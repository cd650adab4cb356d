/*
 * Describes the stage timing settings field by field, each under the exact name of its member.
 * Data keyed by these names depends on the strings, so renaming a member should leave its string
 * alone.
 */
#include "game/stage/StageStateConfig.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {

void StageStateConfig::Describe(Engine::TypeBuilder<StageStateConfig>& type) {
    type.Field("LOADING_DURATION", &StageStateConfig::LOADING_DURATION);
    type.Field("INGAME_START_DELAY", &StageStateConfig::INGAME_START_DELAY);
    type.Field("PODIUM_DURATION", &StageStateConfig::PODIUM_DURATION);
    type.Field("REWARDS_DURATION", &StageStateConfig::REWARDS_DURATION);
    type.Field("WAITING_DURATION", &StageStateConfig::WAITING_DURATION);
    type.Field("SONG_SELECTION_HISTORY_SIZE", &StageStateConfig::SONG_SELECTION_HISTORY_SIZE);
}

}  // namespace Quorvel::MultiplayerShared
