/*
 * Copies, repairs, releases and serialises one saved look. Copying ends in a repair against the
 * catalogue, so a look made from another one holds no blend-shape, accessory or title id that the
 * catalogue could have replaced. The wire form carries no field names: genre, blend shapes,
 * colours, chromas and accessories follow each other in that order, so the writing and the reading
 * side must change together.
 */
#include "avatar/model/AvatarSavedData.h"

#include "avatar/model/ICustoCatalogue.h"
#include "avatar/model/WireCounts.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel {
namespace {

// A colour on the wire takes at least its type byte and three int32: its sub-colour, its value and the count of
// its channels, which may be none.
constexpr std::size_t c_MinimumColorSize = 13;

}  // namespace

void AvatarSavedData::Describe(Engine::TypeBuilder<AvatarSavedData>& type) {
    type.Field("id", &AvatarSavedData::id);
    type.Field("genre", &AvatarSavedData::genre);
    type.Field("blendshapeIDs", &AvatarSavedData::blendshapeIDs);
    type.Field("accessoryIDs", &AvatarSavedData::accessoryIDs);
    type.Field("chromaIDs", &AvatarSavedData::chromaIDs);
    type.Field("colors", &AvatarSavedData::colors);
    type.Field("titleID", &AvatarSavedData::titleID);
    type.KeepUnknown(&AvatarSavedData::unknown);
}

// Passes false for `initId`, so the id given here survives the copy.
AvatarSavedData::AvatarSavedData(std::int32_t id, const AvatarSavedData& other, const ICustoCatalogue& catalogue)
    : id(id) {
    InitFrom(other, false, catalogue);
}

void AvatarSavedData::InitFrom(const AvatarSavedData& other, bool initId, const ICustoCatalogue& catalogue) {
    if (initId) {
        id = other.id;
    }
    genre = other.genre;
    blendshapeIDs = other.blendshapeIDs;
    accessoryIDs = other.accessoryIDs;
    chromaIDs = other.chromaIDs;
    colors = other.colors;
    titleID = other.titleID;
    ValidateIDs(catalogue);
}

void AvatarSavedData::ValidateIDs(const ICustoCatalogue& catalogue) {
    for (std::size_t index = 0; index < blendshapeIDs.size(); ++index) {
        const std::optional<std::int32_t> fallback = catalogue.BlendshapeDefault(index);
        // The index doubles as the type value: an unknown id at index 10 of the accessories below
        // becomes the default for `Hat`. An index the catalogue has no type for gives no fallback
        // and keeps its id.
        if (fallback && !catalogue.Contains(blendshapeIDs[index])) {
            blendshapeIDs[index] = *fallback;
        }
    }
    for (std::size_t index = 0; index < accessoryIDs.size(); ++index) {
        const std::optional<std::int32_t> fallback = catalogue.AccessoryDefault(index);
        if (fallback && !catalogue.Contains(accessoryIDs[index])) {
            accessoryIDs[index] = *fallback;
        }
    }
    if (!catalogue.Contains(titleID)) {
        titleID = catalogue.TitleDefault();
    }
}

void AvatarSavedData::ReleaseCustos(ICustoCatalogue& catalogue, bool releaseEquipped) const {
    // Ids go out unfiltered, a chroma of 0 included, and the result of each release is ignored.
    // The look keeps its ids.
    for (const std::vector<std::int32_t>* ids : {&blendshapeIDs, &accessoryIDs, &chromaIDs}) {
        for (const std::int32_t custo : *ids) {
            catalogue.ReleaseCustoByID(custo, releaseEquipped);
        }
    }
    catalogue.ReleaseCustoByID(titleID, releaseEquipped);
}

void AvatarSavedData::Serialize(Engine::DataWriter& writer) const {
    writer.WriteInt32(genre);
    WriteInts(writer, blendshapeIDs);
    writer.WriteInt32(static_cast<std::int32_t>(colors.size()));
    // The count is already written, so a null entry must still take its place, as a default
    // colour.
    for (const std::shared_ptr<TypedColor>& color : colors) {
        (color ? *color : TypedColor()).Serialize(writer);
    }
    WriteInts(writer, chromaIDs);
    WriteInts(writer, accessoryIDs);
}

void AvatarSavedData::Deserialize(Engine::DataReader& reader) {
    // Decoded aside, so that a cut record leaves this one as it was.
    const std::int32_t readGenre = reader.ReadInt32();
    std::vector<std::int32_t> readBlendshapes = ReadInts(reader);
    // With 40 bytes left, 40 / 13 allows 3 colours; a count of 4 throws before the vector is
    // sized.
    std::vector<std::shared_ptr<TypedColor>> readColors(ReadCount(reader, c_MinimumColorSize));
    for (std::shared_ptr<TypedColor>& color : readColors) {
        color = std::make_shared<TypedColor>();
        color->Deserialize(reader);
    }
    std::vector<std::int32_t> readChromas = ReadInts(reader);
    std::vector<std::int32_t> readAccessories = ReadInts(reader);

    // All reading is done, so no `DataError` can leave the look half replaced. The arrays take the
    // sender's lengths, which may differ from the type counts.
    genre = readGenre;
    blendshapeIDs = std::move(readBlendshapes);
    colors = std::move(readColors);
    chromaIDs = std::move(readChromas);
    accessoryIDs = std::move(readAccessories);
}

}  // namespace Quorvel
