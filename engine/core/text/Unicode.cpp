/*
 * Classifies and maps single code points by handing them to ICU, so the answers follow Unicode
 * data and not the C locale.
 */
#include "engine/core/text/Unicode.h"

#include <unicode/uchar.h>

namespace Engine::Unicode {

bool IsLetter(char32_t codePoint) {
    return u_isalpha(codePoint);
}

bool IsDigit(char32_t codePoint) {
    return u_isdigit(codePoint);
}

bool IsLetterOrDigit(char32_t codePoint) {
    return u_isalnum(codePoint);
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(codePoint);
}

bool IsUpper(char32_t codePoint) {
    return u_isupper(codePoint);
}

bool IsLower(char32_t codePoint) {
    return u_islower(codePoint);
}

bool IsPunctuation(char32_t codePoint) {
    return u_ispunct(codePoint);
}

// This is the general category Cc alone, so a format character such as the zero-width joiner does
// not count.
bool IsControl(char32_t codePoint) {
    return u_charType(codePoint) == U_CONTROL_CHAR;
}

bool IsNonSpacingMark(char32_t codePoint) {
    return u_charType(codePoint) == U_NON_SPACING_MARK;
}

// One code point gives one code point, so "ß" comes back unchanged instead of as "SS".
char32_t ToUpper(char32_t codePoint) {
    return u_toupper(codePoint);
}

char32_t ToLower(char32_t codePoint) {
    return u_tolower(codePoint);
}

}  // namespace Engine::Unicode
