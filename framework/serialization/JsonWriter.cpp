/*
 * Appends a value tree to a string as JSON. Write picks the form by kind and sends lists and
 * tables through WriteBlock, which calls back into Write for each item one level deeper. The level
 * sets both tabs and line breaks, and c_Compact turns both off. A false from any depth ends the
 * whole encoding and leaves what was already appended in the output.
 */
#include "framework/serialization/JsonWriter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text/Culture.h"
#include "framework/checks/Parsing.h"
#include "framework/data/Errors.h"
#include "framework/data/Hashtable.h"
#include "framework/serialization/MiniJson.h"
#include "framework/serialization/QuotedText.h"

namespace ZADidaz::Data {

template <typename Items, typename WriteItem>
bool JsonWriter::WriteBlock(char open, char close, const Items& items, int level, WriteItem writeItem) {
    if (++m_Depth > c_MaxNesting) {
        return false;
    }
    // A nested block opens on a line of its own, below its key or below the indent already written
    // for it as a list item. At level 0 nothing comes before it, so no break is needed.
    if (level >= 1) {
        BreakLine(level);
    }
    Indent(level);
    m_Output += open;
    // This break and the one before the closing bracket are both written even without items: an
    // empty list at level 0 is a bracket, a blank line and a bracket, and in compact form just [].
    BreakLine(level);

    // c_Compact is -1 and must be passed on unchanged; adding one would make it 0 and switch line
    // breaks on for the items.
    const int inner = level == MiniJson::c_Compact ? level : level + 1;
    bool isFirst = true;
    for (const auto& item : items) {
        if (!isFirst) {
            // The blank after the comma is written in both layouts, so indented lines end with it
            // and compact lists read [1, 2].
            m_Output += ", ";
            BreakLine(inner);
        }
        isFirst = false;
        Indent(inner);
        if (!writeItem(item, inner)) {
            return false;
        }
    }

    BreakLine(level);
    Indent(level);
    m_Output += close;
    --m_Depth;
    return true;
}

template <typename Members>
bool JsonWriter::WriteObject(const Members& members, int level) {
    return WriteBlock('{', '}', members, level, [this](const auto& member, int inner) {
        const auto& [key, value] = member;
        // Keys are compact at any level, so a key that is itself a list or table stays on one
        // line.
        if (!Write(key, MiniJson::c_Compact)) {
            return false;
        }
        m_Output += ':';
        return Write(value, inner);
    });
}

bool JsonWriter::Write(const Value& value, int level) {
    using EKind = Value::EKind;
    // Tested before the kind, so whatever counts as a collection leaves as a plain list and its
    // element type is not recorded.
    if (value.IsCollection()) {
        return WriteBlock('[', ']', value.Elements(), level,
                          [this](const Value& element, int inner) { return Write(element, inner); });
    }
    switch (value.Kind()) {
        case EKind::Null:
            m_Output += "null";
            return true;
        case EKind::String:
        case EKind::StringUtf16:
        case EKind::Char:
            QuotedText::Append(m_Output, value.ToString());
            return true;
        case EKind::Table:
            return WriteObject(*value.Table(), level);
        case EKind::StringMap:
            return WriteObject(value.As<StringMap>(), level);
        case EKind::Bool:
            m_Output += value.As<bool>() ? "true" : "false";
            return true;
        // Only these two go out without a point. The reader turns a stored byte into an int, and a
        // short, written like 5.0, into a float or double.
        case EKind::Int:
        case EKind::Byte:
            m_Output += value.ToString();
            return true;
        case EKind::SByte:
            return WriteFloat(value.As<std::int8_t>());
        case EKind::Short:
            return WriteFloat(value.As<std::int16_t>());
        case EKind::UShort:
            return WriteFloat(value.As<std::uint16_t>());
        case EKind::UInt:
            return WriteFloat(value.As<std::uint32_t>());
        case EKind::Long:
            return WriteFloat(static_cast<double>(value.As<std::int64_t>()));
        case EKind::ULong:
            return WriteFloat(static_cast<double>(value.As<std::uint64_t>()));
        case EKind::Float:
            return WriteFloat(value.As<float>());
        case EKind::Double:
            return WriteFloat(value.As<double>());
        default:
            return false;
    }
}

bool JsonWriter::WriteFloat(double number) {
    if (!std::isfinite(number)) {
        return false;
    }
    // The point is what makes the reader take the number for a float; it belongs to the mantissa.
    const std::string text = Engine::Culture::Invariant().Format(number);
    // Splits off the exponent so that the point and the precision limit touch only the mantissa:
    // 1E+20 becomes 1.0E+20, not 1E+20.0.
    const std::size_t exponent = std::min(text.find('E'), text.size());
    const std::string mantissa = text.substr(0, exponent);
    if (mantissa.find('.') == std::string::npos) {
        m_Output += mantissa + ".0";
    } else {
        m_Output += EngineExtensions::LimitDecimalPrecision(mantissa, '.', m_DecimalPrecision);
    }
    m_Output += text.substr(exponent);
    return true;
}

void JsonWriter::BreakLine(int level) {
    if (level != MiniJson::c_Compact) {
        m_Output += '\n';
    }
}

void JsonWriter::Indent(int level) {
    // The clamp is needed for c_Compact: -1 cast to size_t would ask for an enormous run of tabs.
    m_Output.append(static_cast<std::size_t>(std::max(level, 0)), '\t');
}

}  // namespace ZADidaz::Data
