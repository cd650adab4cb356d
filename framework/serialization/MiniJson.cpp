/*
 * Runs a JsonWriter or JsonReader for each call and keeps what must outlast it in one shared
 * JsonState. JsonEncode leaves its precision there for SerializeValue, and JsonDecode leaves the
 * error position, snippet and unreadable number for the getters. The getters therefore describe
 * the latest decode only, and must be asked before the next one.
 */
#include "framework/serialization/MiniJson.h"

#include <algorithm>

#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Utf16.h"
#include "framework/serialization/JsonReader.h"
#include "framework/serialization/JsonWriter.h"

namespace ZADidaz::Data {

namespace {

struct JsonState {
    int s_LastErrorIndex = -1;
    // Only the text around a fault: a copy of the whole would double what a read of a large file costs.
    std::string s_LastErrorSnippet;
    std::string s_LastUnreadableNumber;
    int s_DecimalPrecision = -1;
};

/// The text around a read's fault, from five UTF-16 units before it to fifteen after.
std::string SnippetAround(std::string_view text, int index) {
    // With index 10 this starts at 5 and takes 21 units, up to unit 25; with index 2 it starts at
    // 0 and takes 18.
    const int first = std::max(0, index - 5);
    return Engine::Utf16::Substring(text, first, index + 15 - first + 1);
}

JsonState& Json() {
    return Engine::ProcessState<JsonState>();
}

}  // namespace

std::optional<std::string> MiniJson::JsonEncode(const Value& value, int indentLevel, int decimalPrecision) {
    // Must come before SerializeValue, which takes the precision from the state and not from a
    // parameter.
    Json().s_DecimalPrecision = decimalPrecision;
    std::string buffer;
    buffer.reserve(c_BuilderCapacity);
    if (!SerializeValue(value, buffer, indentLevel)) {
        return std::nullopt;
    }
    return buffer;
}

bool MiniJson::SerializeValue(const Value& value, std::string& buffer, int indentLevel) {
    return JsonWriter(buffer, Json().s_DecimalPrecision).Write(value, indentLevel);
}

Value MiniJson::JsonDecode(std::optional<std::string_view> json, bool highPrecisionNumber, std::size_t valueBudget) {
    JsonState& state = Json();
    state.s_LastErrorSnippet.clear();
    state.s_LastUnreadableNumber.clear();
    if (!json) {
        return {};
    }
    JsonReader reader(*json, highPrecisionNumber, valueBudget);
    try {
        Value value;
        // A top-level null counts as not found, although the reader accepts it: the text null
        // gives an error index of 4.
        const bool found = reader.Read(value) && !value.IsNull();
        state.s_LastUnreadableNumber = reader.UnreadableNumber();
        state.s_LastErrorIndex = found ? -1 : reader.Position();
        if (!found) {
            state.s_LastErrorSnippet = SnippetAround(*json, state.s_LastErrorIndex);
        }
        // A list or table that was only partly read is dropped here, so the caller gets a whole
        // value or null.
        return found ? value : Value();
    } catch (...) {
        // Recorded before the exception goes on, so that whoever catches it can still ask where
        // the read stopped.
        state.s_LastErrorIndex = reader.Position();
        state.s_LastErrorSnippet = SnippetAround(*json, state.s_LastErrorIndex);
        throw;
    }
}

int MiniJson::GetLastErrorIndex() {
    return Json().s_LastErrorIndex;
}

const std::string& MiniJson::GetLastUnreadableNumber() {
    return Json().s_LastUnreadableNumber;
}

std::string MiniJson::GetLastErrorSnippet() {
    return GetLastErrorIndex() == -1 ? std::string() : Json().s_LastErrorSnippet;
}

}  // namespace ZADidaz::Data
