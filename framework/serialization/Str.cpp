#include "framework/serialization/Str.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "engine/core/text/Culture.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Utf16.h"
#include "framework/checks/Parsing.h"
#include "framework/data/Errors.h"
#include "framework/log/QBLog.h"
#include "framework/serialization/QuotedText.h"

namespace ZADidaz::Data {

namespace {

constexpr std::string_view c_SortableDate = "s";

void ParseComponents(std::string_view text, std::initializer_list<float*> components) {
    const std::vector<std::string> pieces = Engine::Strings::Split(text, ',');
    if (pieces.size() != components.size()) {
        return;
    }
    auto piece = pieces.begin();
    for (float* component : components) {
        *component = EngineExtensions::ParseFloat(*piece++, *component);
    }
}

std::string TwoDigits(int number) {
    return Engine::Culture::Invariant().Format(number, "00");
}

}  // namespace

Engine::Vector2 Str::FromString(std::string_view text, const Engine::Vector2& defaultValue) {
    Engine::Vector2 value = defaultValue;
    ParseComponents(text, {&value.x, &value.y});
    return value;
}

Engine::Vector3 Str::FromString(std::string_view text, const Engine::Vector3& defaultValue) {
    Engine::Vector3 value = defaultValue;
    ParseComponents(text, {&value.x, &value.y, &value.z});
    return value;
}

Engine::Quaternion Str::FromString(std::string_view text, const Engine::Quaternion& defaultValue) {
    Engine::Quaternion value = defaultValue;
    ParseComponents(text, {&value.x, &value.y, &value.z, &value.w});
    return value;
}

std::int32_t Str::FromString(std::string_view text, std::int32_t defaultValue) {
    return Engine::Culture::Current().ParseInt(text).value_or(defaultValue);
}

std::int64_t Str::FromString(std::string_view text, std::int64_t defaultValue) {
    return Engine::Culture::Current().ParseInt64(text).value_or(defaultValue);
}

float Str::FromString(std::string_view text, float defaultValue) {
    return EngineExtensions::ParseFloat(std::string(text), defaultValue);
}

Str::OptionalDate Str::FromString(std::string_view text, const OptionalDate& defaultValue) {
    if (text.ends_with('Z')) {
        text.remove_suffix(1);
    }
    const OptionalDate date = Engine::DateTime::ParseExact(text, c_SortableDate);
    return date ? date : defaultValue;
}

std::string Str::ToString(const Engine::Vector2& value) {
    return Engine::Culture::Invariant().FormatComposite("{0}, {1}", value.x, value.y);
}

std::string Str::ToString(const Engine::Vector3& value) {
    return Engine::Culture::Invariant().FormatComposite("{0}, {1}, {2}", value.x, value.y, value.z);
}

std::string Str::ToString(const Engine::Quaternion& value) {
    return Engine::Culture::Invariant().FormatComposite("{0}, {1}, {2}, {3}", value.x, value.y, value.z, value.w);
}

std::string Str::ToString(const OptionalDate& value) {
    return value ? value->ToString(c_SortableDate) + "Z" : "";
}

std::string Str::ToStringTimer(int seconds, std::string_view format) {
    return Engine::Culture::Invariant().FormatComposite(format, TwoDigits(seconds / 60), TwoDigits(seconds % 60));
}

std::string Str::ToStringTimerHMS(int seconds, bool forceHours) {
    const std::string withinHour = ToStringTimer(seconds % 3600);
    return seconds >= 3600 || forceHours ? TwoDigits(seconds / 3600) + ":" + withinHour : withinHour;
}

std::vector<std::string> Str::RetrieveFlags(std::string_view text) {
    std::vector<std::string> names;
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        const std::size_t end = text.find_first_of(" /><", open + 1);
        if (end == std::string_view::npos || text[end] == '<') {
            continue;
        }
        const std::string_view name = text.substr(open + 1, end - open - 1);
        if (std::ranges::find(names, name) == names.end()) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::string Str::FormatCharToNumeric(std::string_view text) {
    std::string digits;
    for (const char16_t unit : Engine::Utf16::FromUtf8(text)) {
        digits += fmt::format("{:03}", static_cast<unsigned>(unit));
    }
    return digits;
}

std::string Str::FormatNumericToChar(std::string_view text) {
    const std::u16string digits = Engine::Utf16::FromUtf8(text);
    if (digits.size() % 3 != 0) {
        throw std::invalid_argument("The length of the text must be a multiple of 3");
    }
    std::u16string units;
    for (std::size_t at = 0; at < digits.size(); at += 3) {
        if (const auto code = Engine::Culture::Current().ParseInt(Engine::Utf16::ToUtf8(digits.substr(at, 3)))) {
            units += static_cast<char16_t>(*code);
        } else {
            QBLog::LogYellow("Error", "The given text is not only composed of numeric characters");
        }
    }
    return Engine::Utf16::ToUtf8(units);
}

std::string Str::DecodeUnicode(std::string_view text) {
    const auto isAlphanumeric = [](unsigned char character) { return character < 128 && std::isalnum(character); };
    std::u16string units;
    std::size_t copied = 0;
    for (std::size_t at = text.find("\\u"); at != std::string_view::npos; at = text.find("\\u", at + 2)) {
        const std::string_view digits = text.substr(at + 2, 4);
        if (digits.size() < 4 || !std::ranges::all_of(digits, isAlphanumeric)) {
            continue;
        }
        const std::optional<char16_t> unit = QuotedText::ParseUnit(digits);
        if (!unit) {
            throw FormatError(fmt::format("{} is not a hexadecimal number", digits));
        }
        units += Engine::Utf16::FromUtf8(text.substr(copied, at - copied)) + *unit;
        copied = at + 6;
    }
    return Engine::Utf16::ToUtf8(units + Engine::Utf16::FromUtf8(text.substr(copied)));
}

std::string Str::AlphabeticalSort(std::string_view text) {
    std::u16string units = Engine::Utf16::FromUtf8(text);
    std::ranges::sort(units);
    return Engine::Utf16::ToUtf8(units);
}

std::string Str::FormatXmlParameter(std::string_view name, const Value& value) {
    return fmt::format("{}=\"{}\" ", name, value.ToString());
}

}  // namespace ZADidaz::Data
