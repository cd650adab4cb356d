#pragma once

#include <string>
#include <unordered_set>

#include "game/stage/records/PlayerData.h"

namespace Quorvel {

/// The ids of the players that count as the player's friends, asked by the stage client about the players of a stage.
/// Only a player's `Id` is read. Main thread only.
class FriendsList {
public:
    /// An id already present changes nothing.
    void AddFriend(const MultiplayerShared::PlayerData& player);
    /// An absent id changes nothing.
    void RemoveFriend(const MultiplayerShared::PlayerData& player);
    bool IsFriend(const MultiplayerShared::PlayerData& player) const;
    void Clear() { friends.clear(); }
    int Count() const { return static_cast<int>(friends.size()); }

private:
    std::unordered_set<std::string> friends;
};

}  // namespace Quorvel
