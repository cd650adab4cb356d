#pragma once

/// Classes and simple case mappings of code points.
namespace Engine::Unicode {

bool IsLetter(char32_t codePoint);
/// A decimal digit of any script.
bool IsDigit(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
/// No-break spaces count too.
bool IsWhiteSpace(char32_t codePoint);
bool IsUpper(char32_t codePoint);
bool IsLower(char32_t codePoint);
bool IsPunctuation(char32_t codePoint);
bool IsControl(char32_t codePoint);
bool IsNonSpacingMark(char32_t codePoint);

char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);

}  // namespace Engine::Unicode
