#pragma once

#include "engine/core/reflection/TypeInfo.h"
#include "engine/net/data/DataWriter.h"

namespace Engine {

/// Appends a described value: a record's stored fields in the order of their listing, bases first, a list as an int32
/// count and its items, an enumeration at its own width. Throws DataError for a map, a pointer or an optional.
void WriteRecord(DataWriter& writer, const TypeInfo& type, const void* value);

}  // namespace Engine
