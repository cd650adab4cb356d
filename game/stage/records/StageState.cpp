/*
 * Writes and reads the stage's state as one byte, three 8-byte dates and two length-prefixed
 * strings, at least 1 + 24 + 8 = 33 bytes, and formats it as text.
 */
#include "game/stage/records/StageState.h"

#include <fmt/format.h>

#include "engine/core/reflection/Enum.h"
#include "game/stage/records/NetDataReader.h"
#include "game/stage/records/NetDataWriter.h"

namespace Quorvel::MultiplayerShared {

void StageState::Serialize(NetDataWriter& writer) const {
    writer.PutByte(static_cast<std::uint8_t>(State));
    writer.PutDateTime(stateStartTime);
    writer.PutDateTime(nextStateStartTime);
    writer.PutDateTime(currentSongStartTime);
    // A null song id is written as an empty string and is read back as empty, not null.
    writer.PutString(currentSongId.value_or(""));
    writer.PutString(nextSongId.value_or(""));
}

void StageState::Deserialize(NetDataReader& reader) {
    // Filled completely first: a date out of range or a cut string throws, and this state keeps
    // its old values.
    StageState read;
    read.State = static_cast<StageStateEnum>(reader.GetByte());
    read.stateStartTime = reader.GetDateTime();
    read.nextStateStartTime = reader.GetDateTime();
    read.currentSongStartTime = reader.GetDateTime();
    read.currentSongId = reader.GetString();
    read.nextSongId = reader.GetString();
    *this = std::move(read);
}

std::string StageState::ToString() const {
    // The arguments follow the text, not the wire order: the current song's id comes before its
    // start time here.
    return fmt::format("State {} Starts {} Until {} Song ? {} Song Start {} NextSong ? {}", Engine::EnumName(State),
                       stateStartTime.ToString(), nextStateStartTime.ToString(), currentSongId.value_or(""),
                       currentSongStartTime.ToString(), nextSongId.value_or(""));
}

}  // namespace Quorvel::MultiplayerShared
