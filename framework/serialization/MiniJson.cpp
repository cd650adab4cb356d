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
    std::string s_LastDecode;
    int s_DecimalPrecision = -1;
};

JsonState& Json() {
    return Engine::ProcessState<JsonState>();
}

}  // namespace

std::optional<std::string> MiniJson::JsonEncode(const Value& value, int indentLevel, int decimalPrecision) {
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

Value MiniJson::JsonDecode(std::optional<std::string_view> json, bool highPrecisionNumber) {
    JsonState& state = Json();
    state.s_LastDecode = json.value_or("");
    if (!json) {
        return {};
    }
    JsonReader reader(*json, highPrecisionNumber);
    try {
        Value value;
        const bool found = reader.Read(value) && !value.IsNull();
        state.s_LastErrorIndex = found ? -1 : reader.Position();
        return found ? value : Value();
    } catch (...) {
        state.s_LastErrorIndex = reader.Position();
        throw;
    }
}

int MiniJson::GetLastErrorIndex() {
    return Json().s_LastErrorIndex;
}

std::string MiniJson::GetLastErrorSnippet() {
    const int index = GetLastErrorIndex();
    if (index == -1) {
        return {};
    }
    const int first = std::max(0, index - 5);
    return Engine::Utf16::Substring(Json().s_LastDecode, first, index + 15 - first + 1);
}

}  // namespace ZADidaz::Data
