#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/TypeOf.h"

/// JSON text read straight into described values. Any thread.
namespace Engine::Json {

/// Reads the text into the value with the outcome of `ReadContext().Read(value, Parse(text))`, without building the
/// tree of the whole text first: only members that the value's records do not declare (which they keep), properties
/// and records with a reader of their own are built as nodes. That makes a large save several times cheaper to read.
/// With `requireObject` any text that is not one JSON object is refused. `valueBudget` counts values as `Parse`
/// does, whether they are read into the value or built as nodes. Throws `DataError` for bad text, nesting beyond 128
/// levels, values past the budget and a member of the wrong kind; what was read before the error stays in the value.
/// Returns the values that the text made.
std::size_t ReadInto(const TypeInfo& type, void* value, std::string_view text, bool requireObject = false,
                     std::size_t valueBudget = c_AnyValues);

template <class T>
std::size_t ReadInto(std::string_view text, T& value, bool requireObject = false,
                     std::size_t valueBudget = c_AnyValues) {
    return ReadInto(TypeOf<T>(), &value, text, requireObject, valueBudget);
}

}  // namespace Engine::Json
