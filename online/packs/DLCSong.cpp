/*
 * Registers the record's fields by name and fills them from a song's XML file, turning a failed
 * read or conversion into an empty result.
 */
#include "online/packs/DLCSong.h"

#include "engine/core/reflection/Serializer.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/storage/Files.h"
#include "online/downloads/AnswerCaps.h"
#include "online/downloads/XmlRecordReader.h"

namespace Quorvel {

void DLCSong::Describe(Engine::TypeBuilder<DLCSong>& type) {
    // These strings are matched against the XML's element names, so changing one, even the
    // trailing underscore here, loses that field from existing files.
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

std::optional<DLCSong> DLCSong::ReadXml(const std::filesystem::path& file) {
    const std::optional<std::string> text =
        Engine::Files::ReadOwnFile(file, PlayfabOnline::AnswerCaps::c_Document).Text;
    if (!text) {
        return std::nullopt;
    }
    try {
        DLCSong song;
        // An exception from the parser or the field conversion discards the partly filled `song`,
        // so the caller gets a finished record or none.
        Engine::ReadContext().Read(song, PlayfabOnline::XmlRecordReader::Read(*text));
        return song;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Quorvel
