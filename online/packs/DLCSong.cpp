#include "online/packs/DLCSong.h"

#include <pugixml.hpp>

namespace Quorvel {

std::optional<DLCSong> DLCSong::ReadXml(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    const auto text = [&root](const char* name) { return std::string(root.child(name).text().as_string()); };
    DLCSong song;
    song.Genre_ = text("Genre_");
    song.Id = text("Id");
    song.Uid = root.child("Uid").text().as_uint();
    song.Artist = text("Artist");
    song.Title = text("Title");
    song.Copyrights = text("Copyrights");
    song.Year = root.child("Year").text().as_int();
    song.SupportedSkus = text("SupportedSkus");
    song.Difficulty_ = text("Difficulty_");
    song.Feat = root.child("Feat").text().as_bool();
    song.Line1 = text("Line1");
    song.Line2 = text("Line2");
    return song;
}

}  // namespace Quorvel
