/*
 * Keeps friend ids in a hash set, so adding, removing and asking take constant time on average and
 * compare nothing but the id.
 */
#include "game/onlinedisplays/FriendsList.h"

namespace Quorvel {

void FriendsList::AddFriend(const MultiplayerShared::PlayerData& player) {
    friends.insert(player.Id);
}

void FriendsList::RemoveFriend(const MultiplayerShared::PlayerData& player) {
    friends.erase(player.Id);
}

bool FriendsList::IsFriend(const MultiplayerShared::PlayerData& player) const {
    return friends.contains(player.Id);
}

}  // namespace Quorvel
