/*
 * Re-indents JSON text in one pass without parsing it, tracking only the nesting level and whether
 * the current character lies inside a string.
 */
#include "framework/serialization/JsonHelper.h"

std::string JsonHelper::FormatJson(std::string_view json) {
    std::string formatted;
    std::size_t level = 0;
    bool isQuoted = false;
    bool isEscaped = false;
    const auto breakLine = [&] { formatted.append(1, '\n').append(4 * level, ' '); };

    for (const char character : json) {
        if (character == '"' && !isEscaped) {
            isQuoted = !isQuoted;
        }
        // A backslash that is itself escaped escapes nothing: after two in a row the flag is false
        // again, so a quote that follows still ends the string.
        isEscaped = character == '\\' && !isEscaped;

        if (!isQuoted && (character == '}' || character == ']')) {
            level -= level > 0 ? 1 : 0;
            breakLine();
        }
        formatted += character;
        if (isQuoted) {
            continue;
        }
        if (character == '{' || character == '[') {
            ++level;
            breakLine();
        } else if (character == ',') {
            breakLine();
        } else if (character == ':') {
            formatted += ' ';
        }
    }
    return formatted;
}
