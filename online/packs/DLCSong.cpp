#include "online/packs/DLCSong.h"

#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/Serializer.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/storage/Files.h"
#include "game/songs/GameSong.h"
#include "online/downloads/XmlRecordReader.h"

namespace Quorvel {

void DLCSong::Describe(Engine::TypeBuilder<DLCSong>& type) {
    type.Field("Genre_", &DLCSong::Genre_);
    type.Field("Id", &DLCSong::Id);
    type.Field("Uid", &DLCSong::Uid);
    type.Field("Artist", &DLCSong::Artist);
    type.Field("Title", &DLCSong::Title);
    type.Field("Copyrights", &DLCSong::Copyrights);
    type.Field("Year", &DLCSong::Year);
    type.Field("SupportedSkus", &DLCSong::SupportedSkus);
    type.Field("Difficulty_", &DLCSong::Difficulty_);
    type.Field("Feat", &DLCSong::Feat);
    type.Field("Line1", &DLCSong::Line1);
    type.Field("Line2", &DLCSong::Line2);
}

DLCSong::DLCSong(const GameSong& song)
    : Genre_(Engine::EnumName(song.Genre_)),
      Id(song.SongId()),
      Uid(song.Uid),
      Artist(song.Artist),
      Title(song.Title),
      Year(song.Year),
      Difficulty_(Engine::EnumName(song.Difficulty_)) {}

Engine::Ref<GameSong> DLCSong::GetGameSong() const {
    Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
    song->SetId(Id);
    song->SetName(Id);
    song->Uid = Uid;
    song->Artist = Artist;
    song->Title = Title;
    song->Year = Year;
    if (const auto difficulty = Engine::ParseEnum<GameSong::Difficulty>(Difficulty_)) {
        song->Difficulty_ = *difficulty;
    }
    if (const auto genre = Engine::ParseEnum<GameSong::Genre>(Genre_)) {
        song->Genre_ = *genre;
    }
    return song;
}

std::optional<DLCSong> DLCSong::ReadXml(const std::filesystem::path& file) {
    const std::optional<std::string> text = Engine::Files::ReadText(file);
    if (!text) {
        return std::nullopt;
    }
    try {
        DLCSong song;
        Engine::ReadContext().Read(song, PlayfabOnline::XmlRecordReader::Read(*text));
        return song;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Quorvel
