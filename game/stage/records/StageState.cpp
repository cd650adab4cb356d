#include "game/stage/records/StageState.h"

#include <fmt/format.h>

#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel::MultiplayerShared {

void WriteDate(Engine::DataWriter& writer, const Engine::DateTime& date) {
    writer.WriteInt64(date.ToBinary());
}

Engine::DateTime ReadDate(Engine::DataReader& reader) {
    return Engine::DateTime::FromBinary(reader.ReadInt64());
}

void StageState::Serialize(Engine::DataWriter& writer) const {
    writer.WriteByte(static_cast<std::uint8_t>(State));
    WriteDate(writer, stateStartTime);
    WriteDate(writer, nextStateStartTime);
    WriteDate(writer, currentSongStartTime);
    writer.WriteText(currentSongId.value_or(""));
    writer.WriteText(nextSongId.value_or(""));
}

void StageState::Deserialize(Engine::DataReader& reader) {
    StageState read;
    read.State = static_cast<StageStateEnum>(reader.ReadByte());
    read.stateStartTime = ReadDate(reader);
    read.nextStateStartTime = ReadDate(reader);
    read.currentSongStartTime = ReadDate(reader);
    read.currentSongId = reader.ReadText();
    read.nextSongId = reader.ReadText();
    *this = std::move(read);
}

std::string StageState::ToString() const {
    return fmt::format("State {} Starts {} Until {} Song ? {} Song Start {} NextSong ? {}", NameOf(State),
                       stateStartTime.ToString(), nextStateStartTime.ToString(), currentSongId.value_or(""),
                       currentSongStartTime.ToString(), nextSongId.value_or(""));
}

}  // namespace Quorvel::MultiplayerShared
