/*
 * Fills numbered placeholders in one pass from left to right. Inserted argument text is not
 * scanned again, so braces inside it stay as they are.
 */
#include "sdk/core/logs/CompositeFormat.h"

#include <cctype>

namespace Kavrin {

std::string CompositeFormat(const std::string& format, const std::vector<LogArgument>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are taken first, so "{{{0}}}" gives the argument's text within single
        // braces.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text += c;
            ++i;
            continue;
        }
        // A "}" on its own, or a "{" that is never closed, is copied as plain text.
        const std::size_t close = c == '{' ? format.find('}', i) : std::string::npos;
        if (close == std::string::npos) {
            text += c;
            continue;
        }
        const std::string inside = format.substr(i + 1, close - i - 1);
        // Alignment and format parts are cut off and have no effect: "{0:N2}" and "{0,5}" both
        // read index 0.
        const std::string digits = inside.substr(0, inside.find_first_of(",:"));
        const bool numbered = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                             [](unsigned char d) { return std::isdigit(d) != 0; });
        // Anything that is not a number gets an index past the end, and so is written back
        // unchanged below.
        const std::size_t index = numbered ? std::stoul(digits) : arguments.size();
        if (index >= arguments.size()) {
            text += format.substr(i, close - i + 1);
        } else {
            text += arguments[index].Text();
        }
        i = close;
    }
    return text;
}

}  // namespace Kavrin
