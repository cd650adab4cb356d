#include "framework/serialization/StringSerializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "engine/core/text/Culture.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Utf16.h"
#include "framework/checks/Parsing.h"
#include "framework/data/Errors.h"
#include "framework/log/QBLog.h"
#include "framework/serialization/CollectionSerializer.h"
#include "framework/serialization/QuotedText.h"

namespace ZADidaz::Data {

namespace {

/// The index of a finished read lies one past the end of the text.
std::string_view RestOf(std::string_view text, int index) {
    return text.substr(std::min(static_cast<std::size_t>(index), text.size()));
}

std::string TakeToken(std::string_view text, int& index) {
    const std::string_view rest = RestOf(text, index);
    const std::string_view token = rest.substr(0, rest.find_first_of(StringSerializer::s_Separators));
    index += static_cast<int>(token.size()) + 1;
    return std::string(token);
}

void LogInvalidText(std::string_view kindWord, std::string_view text) {
    QBLog::LogRed("Error", fmt::format("{} is invalid, please check it's loading way", kindWord));
    QBLog::LogRed("Error", std::string(text));
}

template <typename T>
void ReadToken(std::string_view text, int& index, T& result, std::string_view kindWord) {
    const std::string token = TakeToken(text, index);
    std::optional<T> parsed;
    if constexpr (std::same_as<T, bool>) {
        parsed = Engine::Strings::ParseBool(token);
    } else {
        parsed = Engine::Culture::Current().ParseInt<T>(token);
    }
    if (!parsed) {
        LogInvalidText(kindWord, token);
    }
    result = parsed.value_or(T());
}

std::string WriteMembers(std::initializer_list<float> members) {
    std::vector<std::string> texts;
    for (const float member : members) {
        texts.push_back(StringSerializer::Serialize(member));
    }
    return "(" + Engine::Strings::Join(texts, ", ") + ")";
}

void ReadMembers(std::string_view text, int& index, std::initializer_list<float*> members) {
    const std::string_view inner = RestOf(text, ++index);
    std::size_t start = 0;
    for (float* member : members) {
        start = inner.find_first_not_of(StringSerializer::s_MultiValuesSeparators, start);
        if (start == std::string_view::npos) {
            throw std::out_of_range(fmt::format("Expected {} numbers in {}", members.size(), text));
        }
        int at = static_cast<int>(start);
        StringSerializer::UnSerialize(inner, at, *member);
        start = inner.find_first_of(StringSerializer::s_MultiValuesSeparators, start);
    }
    if (const std::size_t close = inner.find(')'); close != std::string_view::npos) {
        index += static_cast<int>(close) + 1;
    }
}

/// Calls `visit` with the content when the value has one of the kinds.
template <typename... Kinds, typename Visit>
bool VisitAnyOf(const Value& value, Visit visit) {
    return ((value.Is<Kinds>() && (visit(value.As<Kinds>()), true)) || ...);
}

template <typename Visit>
bool VisitUnquoted(const Value& value, Visit visit) {
    if (value.Kind() == Value::EKind::Enum) {
        visit(static_cast<std::int32_t>(value.EnumNumber()));
        return true;
    }
    return VisitAnyOf<std::uint8_t, std::int16_t, bool, std::uint32_t, std::int32_t, std::int64_t, float, double,
                      Engine::Vector2, Engine::Vector3, Engine::Color, Engine::Quaternion>(value, visit);
}

}  // namespace

std::string StringSerializer::SerializeS(const Value& value) {
    if (value.IsNull()) {
        throw NullValueError("A null value has no text form");
    }
    if (const auto text = value.TryAs<std::string>()) {
        return Serialize(*text);
    }
    if (const auto object = value.TryAs<std::shared_ptr<IStringSerializer>>()) {
        return Serialize(**object);
    }
    std::string text;
    if (!VisitUnquoted(value, [&](const auto& content) { text = Serialize(content); })) {
        throw NotImplementedError(value.FullTypeName());
    }
    return text;
}

std::string StringSerializer::SerializeS(const Value& value, XmlNode& node) {
    if (const HashtablePtr table = value.Table()) {
        CollectionSerializer::ToXML(*table, node);
        return {};
    }
    return SerializeS(value);
}

std::string StringSerializer::Serialize(std::uint8_t value) {
    return std::to_string(value);
}

std::string StringSerializer::Serialize(std::int16_t value) {
    return std::to_string(value);
}

std::string StringSerializer::Serialize(bool value) {
    return value ? "True" : "False";
}

std::string StringSerializer::Serialize(std::uint32_t value) {
    return std::to_string(value);
}

std::string StringSerializer::Serialize(std::int32_t value) {
    return std::to_string(value);
}

std::string StringSerializer::Serialize(std::int64_t value) {
    return std::to_string(value);
}

std::string StringSerializer::Serialize(float value) {
    return Engine::Culture::Invariant().Format(value);
}

std::string StringSerializer::Serialize(double value) {
    return Engine::Culture::Invariant().Format(value);
}

std::string StringSerializer::Serialize(std::string_view value) {
    std::string text;
    QuotedText::Append(text, value);
    return text;
}

std::string StringSerializer::Serialize(const Engine::Vector2& value) {
    return WriteMembers({value.x, value.y});
}

std::string StringSerializer::Serialize(const Engine::Vector3& value) {
    return WriteMembers({value.x, value.y, value.z});
}

std::string StringSerializer::Serialize(const Engine::Color& value) {
    return WriteMembers({value.r, value.g, value.b, value.a});
}

std::string StringSerializer::Serialize(const Engine::Quaternion& value) {
    return WriteMembers({value.w, value.x, value.y, value.z});
}

void StringSerializer::UnSerializeS(std::string_view text, int& index, Value& result) {
    const auto read = [&](auto content) {
        UnSerialize(text, index, content);
        result = content;
    };
    if (result.IsNull()) {
        QBLog::LogRed("Serializer::Unserialized - NullReff Passed by ref");
        throw NullValueError("A null value does not tell which kind to read");
    }
    if (auto quoted = result.TryAs<std::string>()) {
        UnSerializeS(text, index, *quoted);
        result = quoted;
    } else if (const auto object = result.TryAs<std::shared_ptr<IStringSerializer>>()) {
        UnSerialize(text, index, **object);
    } else if (!VisitUnquoted(result, read)) {
        LogUndefined(result.FullTypeName());
    }
}

void StringSerializer::UnSerializeS(std::string_view text, int& index, std::string& result) {
    EatWhitespace(text, index);
    std::optional<std::string> body;
    if (auto offset = static_cast<std::size_t>(index); offset < text.size()) {
        // Whatever stands here is taken for the opening quote.
        Engine::Utf16::NextCodePoint(text, offset);
        body = QuotedText::ReadBody(text, offset);
        index = static_cast<int>(offset);
    }
    if (!body) {
        LogInvalidText("string", text);
    }
    result = body.value_or("");
}

void StringSerializer::UnSerialize(std::string_view text, int& index, std::uint8_t& result) {
    ReadToken(text, index, result, "byte");
}

void StringSerializer::UnSerialize(std::string_view text, int& index, std::int16_t& result) {
    ReadToken(text, index, result, "short");
}

void StringSerializer::UnSerialize(std::string_view text, int& index, bool& result) {
    ReadToken(text, index, result, "bool");
}

void StringSerializer::UnSerialize(std::string_view text, int& index, std::uint32_t& result) {
    ReadToken(text, index, result, "uint");
}

void StringSerializer::UnSerialize(std::string_view text, int& index, std::int32_t& result) {
    ReadToken(text, index, result, "int");
}

void StringSerializer::UnSerialize(std::string_view text, int& index, std::int64_t& result) {
    ReadToken(text, index, result, "long");
}

void StringSerializer::UnSerialize(std::string_view text, int& index, float& result) {
    result = EngineExtensions::ParseFloat(TakeToken(text, index), 0.0f);
}

void StringSerializer::UnSerialize(std::string_view text, int& index, double& result) {
    result = EngineExtensions::ParseDouble(TakeToken(text, index), 0.0);
}

void StringSerializer::UnSerialize(std::string_view text, int& index, Engine::Vector2& result) {
    ReadMembers(text, index, {&result.x, &result.y});
}

void StringSerializer::UnSerialize(std::string_view text, int& index, Engine::Vector3& result) {
    ReadMembers(text, index, {&result.x, &result.y, &result.z});
}

void StringSerializer::UnSerialize(std::string_view text, int& index, Engine::Color& result) {
    ReadMembers(text, index, {&result.r, &result.g, &result.b, &result.a});
}

void StringSerializer::UnSerialize(std::string_view text, int& index, Engine::Quaternion& result) {
    ReadMembers(text, index, {&result.w, &result.x, &result.y, &result.z});
}

void StringSerializer::UnSerialize(std::string_view text, int& index, IStringSerializer& result) {
    result.UnSerializeS(text, index);
}

void StringSerializer::EatWhitespace(std::string_view text, int& index) {
    const std::string_view rest = RestOf(text, index);
    index += static_cast<int>(std::min(rest.find_first_not_of(" \t\n\r"), rest.size()));
}

void StringSerializer::LogUndefined(const std::string& typeName) {
    QBLog::LogYellow("Serializer::Unserialized - " + typeName + " is undefined");
}

}  // namespace ZADidaz::Data
