/*
 * Tells which parts of a player a list kind carries, and turns three stage enums into text. The
 * name functions return the enumerator's own spelling, or the number in decimal for a value that
 * has none. Such values can occur because a wire byte may be cast to an enum without a range
 * check, as StageState does.
 */
#include "game/stage/records/StageEnums.h"

namespace Quorvel::MultiplayerShared {

// Both counts for this test and for HasGameData; a value outside the three enumerators is false in
// both.
bool HasIdentity(UpdatePlayersListKind kind) {
    return kind == UpdatePlayersListKind::Identity || kind == UpdatePlayersListKind::Both;
}

bool HasGameData(UpdatePlayersListKind kind) {
    return kind == UpdatePlayersListKind::GameData || kind == UpdatePlayersListKind::Both;
}

std::string NameOf(MultiplayerMessageType type) {
    // There is no default label, so a compiler that checks switches over enums can warn when a new
    // enumerator lacks its case.
    switch (type) {
        case MultiplayerMessageType::IdentityReceived:
            return "IdentityReceived";
        case MultiplayerMessageType::PlayersListUpdated:
            return "PlayersListUpdated";
        case MultiplayerMessageType::TimeSync:
            return "TimeSync";
        case MultiplayerMessageType::GameStateChange:
            return "GameStateChange";
        case MultiplayerMessageType::ScoreUpdated:
            return "ScoreUpdated";
        case MultiplayerMessageType::Avatar3DRequest:
            return "Avatar3DRequest";
        case MultiplayerMessageType::Avatar3DUpdated:
            return "Avatar3DUpdated";
        case MultiplayerMessageType::EloUpdated:
            return "EloUpdated";
        case MultiplayerMessageType::TendenciesReceived:
            return "TendenciesReceived";
    }
    // Reached for the gaps in the numbering too: 6 gives "6". The cast is required, as a scoped
    // enum does not convert to a number by itself.
    return std::to_string(static_cast<int>(type));
}

std::string NameOf(DisconnectReason reason) {
    switch (reason) {
        case DisconnectReason::Disconnected:
            return "Disconnected";
        case DisconnectReason::UnknownError:
            return "UnknownError";
        case DisconnectReason::InvalidSessionTicket:
            return "InvalidSessionTicket";
        case DisconnectReason::TooManyRetry:
            return "TooManyRetry";
    }
    // The enumerators skip 1, so that value comes out as "1".
    return std::to_string(static_cast<int>(reason));
}

std::string NameOf(StageStateEnum state) {
    switch (state) {
        case StageStateEnum::None:
            return "None";
        case StageStateEnum::Ingame:
            return "Ingame";
        case StageStateEnum::Podium:
            return "Podium";
        case StageStateEnum::Rewards:
            return "Rewards";
        case StageStateEnum::Waiting:
            return "Waiting";
    }
    // StageState::Deserialize stores whatever byte it reads, so a state of 9 arrives here and
    // becomes "9".
    return std::to_string(static_cast<int>(state));
}

}  // namespace Quorvel::MultiplayerShared
