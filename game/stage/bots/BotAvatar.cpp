/*
 * Registers the bot look asset by type name and describes its id together with the saved avatar
 * data.
 */
#include "game/stage/bots/BotAvatar.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {
namespace {

const Engine::Registered<BotAvatar> c_BotAvatarType("Quorvel.BotAvatar");

}  // namespace

void BotAvatar::Describe(Engine::TypeBuilder<BotAvatar>& type) {
    type.Field("ID", &BotAvatar::ID);
    type.Field("AvatarSavedData", &BotAvatar::AvatarSavedData);
}

}  // namespace Quorvel
