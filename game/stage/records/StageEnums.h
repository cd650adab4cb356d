#pragma once

#include <cstdint>
#include <string>

namespace Quorvel::MultiplayerShared {

/// The first byte of every stage message.
enum class MultiplayerMessageType : std::uint8_t {
    IdentityReceived = 1,
    PlayersListUpdated = 2,
    TimeSync = 3,
    GameStateChange = 4,
    ScoreUpdated = 5,
    Avatar3DRequest = 8,  // 2024 edition only
    Avatar3DUpdated = 9,  // 2024 edition only
    EloUpdated = 10,
    TendenciesReceived = 11,
};

/// The byte that the server may put in the extra data of a connection it closes.
enum class DisconnectReason : std::uint8_t {
    Disconnected = 0,
    UnknownError = 2,
    InvalidSessionTicket = 3,
    TooManyRetry = 4,
};

/// Which parts of a player a record carries.
enum class UpdatePlayersListKind : std::int32_t { Identity = 0, GameData = 1, Both = 2 };

enum class StageStateEnum : std::int32_t { None = 0, Ingame = 1, Podium = 2, Rewards = 3, Waiting = 4 };

bool HasIdentity(UpdatePlayersListKind kind);
bool HasGameData(UpdatePlayersListKind kind);

/// The names of the enumerations, or the number for a value outside them.
std::string NameOf(MultiplayerMessageType type);
std::string NameOf(DisconnectReason reason);
std::string NameOf(StageStateEnum state);

}  // namespace Quorvel::MultiplayerShared
