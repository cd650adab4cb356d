/*
 * Copies a 2024 look between records and moves it over the wire. Describe names the fields kept in
 * the save, while Serialize and Deserialize handle a smaller set in one fixed order: genre, blend
 * shapes, colours, chromas, accessories, animations. The wire carries no field names, so a change
 * to the order on one side must be made on the other.
 */
#include "avatar/model/zr2024/AvatarSavedData.h"

#include "avatar/model/WireCounts.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel::ZR2024 {
namespace {

// A 2024 colour on the wire takes at least its type byte and four int32: its sub-colour, its value, its fade and
// the count of its channels, which may be none.
constexpr std::size_t c_MinimumColor2024Size = 17;

}  // namespace

void AvatarSavedData::Describe(Engine::TypeBuilder<AvatarSavedData>& type) {
    type.Field("id", &AvatarSavedData::id);
    type.Field("name", &AvatarSavedData::name);
    type.Field("genre", &AvatarSavedData::genre);
    type.Field("blendshapes", &AvatarSavedData::blendshapes);
    type.Field("colors", &AvatarSavedData::colors);
    type.Field("chromasIndexes", &AvatarSavedData::chromasIndexes);
    type.Field("personalizationsIndexes", &AvatarSavedData::personalizationsIndexes);
    type.Field("animationsIndexes", &AvatarSavedData::animationsIndexes);
    type.Field("titleId", &AvatarSavedData::titleId);
    type.KeepUnknown(&AvatarSavedData::unknown);
}

// Without `cloneId` this record keeps its own id; the rest of the look is taken over, name
// included. The record's `unknown` node stays its own.
void AvatarSavedData::Clone(const AvatarSavedData& source, bool cloneId) {
    if (cloneId) {
        id = source.id;
    }
    name = source.name;
    genre = source.genre;
    colors = source.colors;
    blendshapes = source.blendshapes;
    chromasIndexes = source.chromasIndexes;
    personalizationsIndexes = source.personalizationsIndexes;
    animationsIndexes = source.animationsIndexes;
    titleId = source.titleId;
    avatarPreview.CopyFrom(source.avatarPreview);
}

void AvatarSavedData::InitDefault(const AvatarSavedData& skinLook, std::int32_t titlePosition) {
    Clone(skinLook, false);
    // Clone has just copied the skin look's title, so the given one must be set after it.
    titleId = titlePosition;
}

void AvatarSavedData::Serialize(Engine::DataWriter& writer) const {
    writer.WriteInt32(genre);
    WriteInts(writer, blendshapes);
    writer.WriteInt32(static_cast<std::int32_t>(colors.size()));
    // The count is already written, so a null entry can't be skipped: a default colour goes out in
    // its place and the reader stays in step.
    for (const std::shared_ptr<TypedColor>& color : colors) {
        (color ? *color : TypedColor()).Serialize(writer);
    }
    WriteInts(writer, chromasIndexes);
    WriteInts(writer, personalizationsIndexes);
    WriteInts(writer, animationsIndexes);
}

void AvatarSavedData::Deserialize(Engine::DataReader& reader) {
    const std::int32_t readGenre = reader.ReadInt32();
    std::vector<std::int32_t> readBlendshapes = ReadInts(reader);
    // The count is checked before the vector is sized. With 40 bytes left, a count of 3 is
    // refused, since three colours need at least 51.
    std::vector<std::shared_ptr<TypedColor>> readColors(ReadCount(reader, c_MinimumColor2024Size));
    for (std::shared_ptr<TypedColor>& color : readColors) {
        color = std::make_shared<TypedColor>();
        color->Deserialize(reader);
    }
    std::vector<std::int32_t> readChromas = ReadInts(reader);
    std::vector<std::int32_t> readAccessories = ReadInts(reader);
    std::vector<std::int32_t> readAnimations = ReadInts(reader);

    // Everything has been read by now. A throw above loses only the locals, and the moves below
    // leave no half-replaced look.
    genre = readGenre;
    blendshapes = std::move(readBlendshapes);
    colors = std::move(readColors);
    chromasIndexes = std::move(readChromas);
    personalizationsIndexes = std::move(readAccessories);
    animationsIndexes = std::move(readAnimations);
}

}  // namespace Quorvel::ZR2024
