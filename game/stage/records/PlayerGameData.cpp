/*
 * Moves a player's ratings, first-round flag and score to and from a fixed record of 1 + 1 + 4 + 4
 * + 1 + 4 = 15 bytes.
 */
#include "game/stage/records/PlayerGameData.h"

#include <fmt/format.h>

#include "game/stage/records/NetDataReader.h"
#include "game/stage/records/NetDataWriter.h"

namespace Quorvel::MultiplayerShared {

void PlayerGameData::Serialize(NetDataWriter& writer) const {
    writer.PutByte(static_cast<std::uint8_t>(Kind));
    writer.PutBool(eloRetrieved);
    // The ratings go out even when eloRetrieved is false, so the layout keeps its size and the
    // reader needs no branch.
    writer.PutInt(previousElo);
    writer.PutInt(currentElo);
    writer.PutBool(firstRound);
    writer.PutInt(score);
}

void PlayerGameData::Deserialize(NetDataReader& reader) {
    // Filled apart and assigned last, so a short record throws with this object unchanged.
    PlayerGameData read;
    read.Kind = static_cast<UpdatePlayersListKind>(reader.GetByte());
    read.eloRetrieved = reader.GetBool();
    read.previousElo = reader.GetInt();
    read.currentElo = reader.GetInt();
    read.firstRound = reader.GetBool();
    read.score = reader.GetInt();
    *this = read;
}

PlayerGameData PlayerGameData::Clone(UpdatePlayersListKind kind) const {
    PlayerGameData copy = *this;
    // Here the kind is only a label: every value is copied and written whatever it says.
    copy.Kind = kind;
    return copy;
}

std::string PlayerGameData::ToString() const {
    // Prints None for ratings not yet known, since a stored 0 would look like a real rating.
    if (!eloRetrieved) {
        return fmt::format("score {} previousElo None currentElo None firstRound {}", score, firstRound);
    }
    return fmt::format("score {} previousElo {} currentElo {} firstRound {}", score, previousElo, currentElo,
                       firstRound);
}

}  // namespace Quorvel::MultiplayerShared
