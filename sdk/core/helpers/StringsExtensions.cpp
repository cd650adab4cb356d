/*
 * Shortens optional text to a number of UTF-16 units, leaving the counting and cutting to
 * Engine::Utf16. Absent or empty text returns before the length is checked, so even a negative
 * length passes there.
 */
#include "sdk/core/helpers/StringsExtensions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text/Utf16.h"

namespace Kavrin::StringsExtensions {

std::optional<std::string> Truncate(const std::optional<std::string>& text, int length) {
    if (!text || text->empty()) {
        return text;
    }
    if (length < 0) {
        throw std::out_of_range("length");
    }
    return Engine::Utf16::Substring(*text, 0, std::min(length, Engine::Utf16::Length(*text)));
}

}  // namespace Kavrin::StringsExtensions
