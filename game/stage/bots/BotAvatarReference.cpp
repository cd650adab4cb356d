/*
 * Describes a database entry as an id paired with a loadable asset reference.
 */
#include "game/stage/bots/BotAvatarReference.h"

namespace Quorvel {

void BotAvatarReference::Describe(Engine::TypeBuilder<BotAvatarReference>& type) {
    type.Field("ID", &BotAvatarReference::ID);
    type.Field("asset", &BotAvatarReference::asset);
}

}  // namespace Quorvel
