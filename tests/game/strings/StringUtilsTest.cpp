/*
 * Pins the text clean-up helpers: replacing letters from a table, removing chosen kinds of
 * characters, converting between encodings and trimming a string in place.
 */
#include "game/strings/StringUtils.h"

#include <gtest/gtest.h>

#include <optional>

namespace Quorvel {
namespace {

TEST(StringUtils, ReplacesLettersWithTheirPlainSpelling) {
    EXPECT_EQ(StringUtils::DiacriticCount(), 434);
    // One letter may become several, as with Щ to Shch, or vanish. Characters without an entry
    // pass through unchanged, among them the capital Ấ, whose small form does have one.
    const std::pair<const char*, const char*> cases[] = {
        {"Æsø", "AEso"},
        {"Öl Über", "Oel Ueber"},
        {"Ärger", "Arger"},
        {"Щука", "Shchuka"},
        {"Їжак ї", "Yizhak i"},
        {"объём", "obyom"},         // the hard sign goes
        {"Δέλτα τΤ", "DjelTa TΤ"},  // lower-case tau gives "T"; the upper-case one is no key
        {"Ấấ", "Ấa"},
        {"Straße 12, A-b!", "Strasse 12, A-b!"},
        {"😀", "😀"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringUtils::ReplaceDiacritics(text), expected) << text;
    }
}

TEST(StringUtils, RemovesWhatItIsAskedTo) {
    // The accented letters are dropped altogether here, not replaced by their plain forms.
    EXPECT_EQ(StringUtils::RemoveDiacritics("Café crème"), "Caf crme");
    EXPECT_EQ(StringUtils::RemoveSpaces(" a b\tc "), "ab\tc");
    EXPECT_EQ(StringUtils::RemoveSpace("a b"), "ab");
    EXPECT_EQ(StringUtils::RemoveTabs("a\tb c"), "ab c");
    EXPECT_EQ(StringUtils::RemoveLineBreaks("a\r\nb\nc\r"), "abc");
    // Letters and digits of any script stay, such as é and the Arabic three, while the underscore
    // goes.
    EXPECT_EQ(StringUtils::RemoveSpecials("Zoé-42 !_٣"), "Zoé42٣");
}

TEST(StringUtils, ConvertsBetweenEncodings) {
    EXPECT_EQ(StringUtils::Convert("été", Engine::Encoding::Utf8(), Engine::Encoding::Latin1()), "été");
    // ASCII has no ł, so a question mark takes its place.
    EXPECT_EQ(StringUtils::Convert("łza", Engine::Encoding::Utf8(), Engine::Encoding::Ascii()), "?za");
}

TEST(StringUtils, TrimsTheEndOfABuilder) {
    const std::pair<std::string, std::string> cases[] = {
        {"ab  \t", "ab"},
        {"a b", "a b"},
        {" \u00A0\n", ""},
        {"", ""},
    };
    // Each pair is copied because TrimEnd changes the string it is pointed at.
    for (auto [text, expected] : cases) {
        StringUtils::TrimEnd(&text);
        EXPECT_EQ(text, expected);
    }
    // A null pointer is accepted and does nothing.
    StringUtils::TrimEnd(nullptr);
}

}  // namespace
}  // namespace Quorvel
