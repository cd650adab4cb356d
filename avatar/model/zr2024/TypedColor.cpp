/*
 * Carries a free colour between its fields, the save and the wire. The wire form is one type byte,
 * three int32 and a counted float array, so it takes 17 bytes with no channels and 33 with four.
 */
#include "avatar/model/zr2024/TypedColor.h"

#include "avatar/model/WireCounts.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel::ZR2024 {

void TypedColor::Describe(Engine::TypeBuilder<TypedColor>& type) {
    type.Field("Type", &TypedColor::type);
    type.Field("SubColorIndex", &TypedColor::subColorIndex);
    type.Field("Value", &TypedColor::value);
    type.Field("FadeValue", &TypedColor::fadeValue);
    type.Field("Color", &TypedColor::color);
    type.KeepUnknown(&TypedColor::unknown);
}

TypedColor::TypedColor(AccessoryType type, std::int32_t subColorIndex, std::int32_t value, std::int32_t fadeValue,
                       const Engine::Color& color)
    : type(type),
      subColorIndex(subColorIndex),
      value(value),
      fadeValue(fadeValue),
      color{color.r, color.g, color.b, color.a} {}

// The stored array can have any length after a read, so the conversion fills in what is missing
// rather than indexing four entries directly.
Engine::Color TypedColor::GetColor() const {
    return ComponentsToColor(color);
}

void TypedColor::Serialize(Engine::DataWriter& writer) const {
    writer.WriteByte(static_cast<std::uint8_t>(type));
    writer.WriteInt32(subColorIndex);
    writer.WriteInt32(value);
    writer.WriteInt32(fadeValue);
    WriteFloats(writer, color);
}

// Fields are filled as they are read, so a throw leaves this object partly changed.
// AvatarSavedData::Deserialize reads into new objects, which keeps that away from the colours a
// look already holds.
void TypedColor::Deserialize(Engine::DataReader& reader) {
    type = static_cast<AccessoryType>(reader.ReadByte());
    subColorIndex = reader.ReadInt32();
    value = reader.ReadInt32();
    fadeValue = reader.ReadInt32();
    color = ReadFloats(reader);
}

}  // namespace Quorvel::ZR2024
