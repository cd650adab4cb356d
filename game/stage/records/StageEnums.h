#pragma once

#include <cstdint>

namespace Quorvel::MultiplayerShared {

/// The first byte of every stage message. The 2024 line adds the avatar messages; 6 and 7 are unused.
enum class MultiplayerMessageType : std::uint8_t {
    IdentityReceived = 1,
    PlayersListUpdated = 2,
    TimeSync = 3,
    GameStateChange = 4,
    ScoreUpdated = 5,
    Avatar3DRequest = 8,
    Avatar3DUpdated = 9,
    EloUpdated = 10,
    TendenciesReceived = 11
};

/// The byte that the server may put in the extra data of a connection that it closes.
enum class DisconnectReason : std::uint8_t {
    Disconnected = 0,
    UnknownError = 2,
    InvalidSessionTicket = 3,
    TooManyRetry = 4
};

/// Which parts of a player a record carries; one byte on the wire.
enum class UpdatePlayersListKind : std::int32_t { Identity = 0, GameData = 1, Both = 2 };

/// One byte on the wire.
enum class StageStateEnum : std::int32_t { None = 0, Ingame = 1, Podium = 2, Rewards = 3, Waiting = 4 };

}  // namespace Quorvel::MultiplayerShared
