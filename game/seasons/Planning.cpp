/*
 * Binds the planning's two schedule lists to their names in the file; choosing between them
 * happens elsewhere.
 */
#include "game/seasons/Planning.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {

void Planning::Describe(Engine::TypeBuilder<Planning>& type) {
    type.Field("regularSchedules", &Planning::regularSchedules);
    type.Field("specialSchedules", &Planning::specialSchedules);
}

}  // namespace Quorvel::MultiplayerShared
