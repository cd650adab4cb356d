#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "avatar/model/TypedColor.h"

namespace Quorvel {

class ICustoCatalogue;

/// One saved 2025 look: per slot the catalogue id of the blend shape, accessory and chroma, the colours and the
/// title. It is what the save keeps and what travels between players; the avatar model reads it to build an avatar
/// and writes it back when a look is saved. Main thread only.
struct AvatarSavedData {
    static constexpr std::size_t c_BlendshapeCount = static_cast<std::size_t>(BlendshapeType::Count);
    static constexpr std::size_t c_AccessoryCount = static_cast<std::size_t>(AccessoryType::Count);

    static void Describe(Engine::TypeBuilder<AvatarSavedData>& type);

    AvatarSavedData() = default;
    explicit AvatarSavedData(std::int32_t id) : id(id) {}
    /// A copy of the other look under this id, repaired against the catalogue.
    AvatarSavedData(std::int32_t id, const AvatarSavedData& other, const ICustoCatalogue& catalogue);

    /// Copies the other look; the colour entries are shared with it, not copied. Repairs the ids afterwards.
    void InitFrom(const AvatarSavedData& other, bool initId, const ICustoCatalogue& catalogue);
    /// Replaces ids that the catalogue does not know by their sub-database's default. Chromas stay as they are.
    void ValidateIDs(const ICustoCatalogue& catalogue);
    /// Releases every id of the look from the catalogue.
    void ReleaseCustos(ICustoCatalogue& catalogue, bool releaseEquipped) const;
    /// Empties the colours only, before the avatar model refills the record.
    void Clear() { colors.clear(); }

    /// The wire form; `id` and `titleID` are not sent.
    void Serialize(Engine::DataWriter& writer) const;
    /// Throws `DataError` for a negative count, a count that the bytes cannot hold or an early end; `id` and
    /// `titleID` stay as they were.
    void Deserialize(Engine::DataReader& reader);

    std::int32_t id = 0;
    std::int32_t genre = 0;  // carried for the console, read by nothing here
    std::vector<std::int32_t> blendshapeIDs = std::vector<std::int32_t>(c_BlendshapeCount, 0);
    std::vector<std::int32_t> accessoryIDs = std::vector<std::int32_t>(c_AccessoryCount, 0);
    std::vector<std::int32_t> chromaIDs = std::vector<std::int32_t>(c_AccessoryCount, 0);  // 0: no chroma
    std::vector<std::shared_ptr<TypedColor>> colors;
    std::int32_t titleID = 0;
    Engine::Node unknown;
};

}  // namespace Quorvel
