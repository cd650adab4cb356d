/*
 * Publishes the six references of a duel display under the names content binds to; it has no logic
 * of its own.
 */
#include "game/decor/UIDuel.h"

namespace Quorvel {
namespace {

const Engine::Registered<UIDuel> c_UIDuelType("Quorvel.UIDuel");

}  // namespace

void UIDuel::Describe(Engine::TypeBuilder<UIDuel>& type) {
    type.Field("Avatar", &UIDuel::Avatar);
    type.Field("Name", &UIDuel::PlayerName);
    type.Field("Rank", &UIDuel::Rank);
    type.Field("Artist", &UIDuel::Artist);
    type.Field("Title", &UIDuel::Title);
    type.Field("Friend", &UIDuel::Friend);
}

}  // namespace Quorvel
