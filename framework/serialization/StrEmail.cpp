#include <fmt/format.h>
#include <unicode/regex.h>

#include <memory>

#include "framework/serialization/Str.h"

namespace ZADidaz::Data {

namespace {

/// In the matcher's own steps, of about a millisecond. A valid address needs a fraction of one, but the expression can
/// backtrack without end on a long invalid one.
constexpr int c_EmailMatchLimit = 50;

std::unique_ptr<icu::RegexPattern> CompileEmailPattern() {
    const std::string wide = R"(\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF)";
    const std::string atom = R"([a-z\d!#\$%\&'\*\+\-/=\?\^_`\{\|\}~)" + wide + "]+";
    const std::string space = R"((?:(?:[ \t]*\r\n)?[ \t]+)?)";
    const std::string quotedCharacter = R"((?:[\x01-\x08\x0b\x0c\x0e-\x1f\x7f\x21\x23-\x5b\x5d-\x7e)" + wide +
                                        R"(]|\\[\x01-\x09\x0b-\x7f)" + wide + "])";
    const std::string labelEdge = R"([a-z\d)" + wide + "]";
    const std::string labelInside = R"([a-z\d\-\._~)" + wide + "]";
    const std::string lastLabelEdge = "[a-z" + wide + "]";

    const std::string local = fmt::format(R"((?:{0}(?:\.{0})*|"(?:{1}{2})*{1}"))", atom, space, quotedCharacter);
    const std::string domain =
        fmt::format(R"((?:{0}(?:{1}*{0})?\.)+{2}(?:{1}*{2})?\.?)", labelEdge, labelInside, lastLabelEdge);

    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::RegexPattern>(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8("^" + local + "@" + domain + "$"),
                                   UREGEX_CASE_INSENSITIVE | UREGEX_UNIX_LINES, status));
}

}  // namespace

bool Str::CheckEmailValidity(std::string_view text) {
    static const std::unique_ptr<icu::RegexPattern> s_EmailRegex = CompileEmailPattern();

    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(s_EmailRegex->matcher(input, status));
    matcher->setTimeLimit(c_EmailMatchLimit, status);
    return matcher->lookingAt(status) != 0 && U_SUCCESS(status) != 0;
}

}  // namespace ZADidaz::Data
