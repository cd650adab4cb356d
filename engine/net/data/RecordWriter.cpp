/*
 * Serializes a value by walking its type description instead of code written for each type.
 * WriteRecord picks the form by kind and is called again by WriteOwnFields and WriteItems for
 * fields and list items, so nested records and lists unfold depth first. Bytes appended before a
 * DataError stay in the writer.
 */
#include "engine/net/data/RecordWriter.h"

#include <bit>

namespace Engine {
namespace {

// Scalars below are copied raw through WriteBytes, while DataWriter and DataReader otherwise put
// the lowest byte first; only on a little-endian machine are the two the same.
static_assert(std::endian::native == std::endian::little, "Numbers are written as they lie in memory");

void WriteOwnFields(DataWriter& writer, const TypeInfo& level, const void* instance) {
    for (const FieldInfo& field : level.Members().fields) {
        if (!field.stored) {
            continue;
        }
        // A field with an offset is read in place. A negative offset marks one that has no address
        // in the instance, so its getter fills a temporary, which lives until its bytes are
        // written.
        if (field.offset >= 0) {
            WriteRecord(writer, field.type(), static_cast<const char*>(instance) + field.offset);
        } else {
            const std::shared_ptr<void> value = field.type().operations.make();
            field.get(instance, value.get());
            WriteRecord(writer, field.type(), value.get());
        }
    }
}

void WriteItems(DataWriter& writer, const TypeInfo::Operations& list, const void* value) {
    const std::size_t count = list.count(value);
    writer.WriteInt32(static_cast<std::int32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        // The accessor takes a mutable pointer, hence the cast; the items are only read here. An
        // empty list is just its count of 0.
        WriteRecord(writer, list.element(), list.at(const_cast<void*>(value), i));
    }
}

}  // namespace

void WriteRecord(DataWriter& writer, const TypeInfo& type, const void* value) {
    using Kind = TypeInfo::Kind;
    switch (type.kind) {
        case Kind::Boolean:
        case Kind::Signed:
        case Kind::Unsigned:
        case Kind::Real:
        case Kind::Enum:
            writer.WriteBytes({static_cast<const std::uint8_t*>(value), type.size});
            break;
        case Kind::Text:
            writer.WriteText(*static_cast<const std::string*>(value));
            break;
        case Kind::List:
            WriteItems(writer, type.operations, value);
            break;
        case Kind::Record:
            type.ForEachLevel(const_cast<void*>(value), [&writer](const TypeInfo& level, void* instance) {
                WriteOwnFields(writer, level, instance);
            });
            break;
        default:
            throw DataError(type.FullName() + " has no form on the wire");
    }
}

}  // namespace Engine
