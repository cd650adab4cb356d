/*
 * Checks text helpers on UTF-8 strings: UTF-16 lengths and cuts, trimming, splitting and case, and
 * conversion between encodings.
 */
#include "engine/core/text/Strings.h"

#include <gmock/gmock.h>

#include "engine/core/text/Encoding.h"
#include "engine/core/text/Utf16.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Utf16, CountsUnitsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(Utf16::FromUtf8("é🎤"), u"é🎤");
    // The microphone takes a surrogate pair, so the length is 1 + 2 = 3.
    EXPECT_EQ(Utf16::Length("é🎤"), 3);
    EXPECT_EQ(Utf16::Substring("aé🎤b", 2, 2), "🎤");
    // Cutting the pair in half leaves no valid character, hence the replacement mark.
    EXPECT_EQ(Utf16::Substring("🎤", 0, 1), "\uFFFD");
    EXPECT_EQ(Utf16::FromUtf8("a\xF0\x9F"), u"a\uFFFD");
}

TEST(Strings, TrimsSplitsAndChangesCaseBeyondAscii) {
    EXPECT_EQ(Strings::Trim("\u00A0 à b\t\u2003"), "à b");
    EXPECT_EQ(Strings::Trim("///", "/"), "");
    EXPECT_THAT(Strings::Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Strings::SplitAny("a;,b", ",;", Strings::SplitOptions::RemoveEmptyEntries), ElementsAre("a", "b"));
    // The first two letters become "a" and the search goes on after them, so the result is not
    // searched again.
    EXPECT_EQ(Strings::Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Strings::ToUpper("żółć straße"), "ŻÓŁĆ STRAßE");
}

TEST(Encoding, ConvertsAndMarksWhatDoesNotFit) {
    EXPECT_EQ(ToText(Encoding::Ascii().GetBytes("Zoé")), "Zo?");
    EXPECT_EQ(Encoding::Ascii().GetString(Bytes{'a', 0xE9}), "a?");
    EXPECT_THAT(Encoding::Convert(Encoding::Latin1(), Encoding::Utf16(), Bytes{0xE9}), ElementsAre(0xE9, 0));
    EXPECT_THAT(Encoding::Find("windows-1250")->GetBytes("ł"), ElementsAre(0xB3));
    // The leading FE FF is a byte order mark for big-endian UTF-16, and 00 E9 is then é.
    EXPECT_EQ(Encoding::DecodeDetected(Bytes{0xFE, 0xFF, 0x00, 0xE9}), "é");
    EXPECT_EQ(Encoding::Utf8().GetString({}), "");
    EXPECT_FALSE(Encoding::Find("no such thing"));
}

}  // namespace
}  // namespace Engine
