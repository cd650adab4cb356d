#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

/// A pack song's description as its XML file gives it: a root element whose child elements carry the fields by
/// name. Plain record; the catalogue turns it into its own song.
struct DLCSong {
    static void Describe(Engine::TypeBuilder<DLCSong>& type);

    DLCSong() = default;
    explicit DLCSong(std::string id) : Id(std::move(id)) {}

    /// None when the file cannot be read or holds no such description; fields it lacks stay empty or 0.
    static std::optional<DLCSong> ReadXml(const std::filesystem::path& file);

    std::string Genre_;
    std::string Id;
    std::uint32_t Uid = 0;
    std::string Artist;
    std::string Title;
    std::string Copyrights;
    std::int32_t Year = 0;
    std::string SupportedSkus;
    std::string Difficulty_;
    bool Feat = false;
    std::string Line1;
    std::string Line2;
};

}  // namespace Quorvel
