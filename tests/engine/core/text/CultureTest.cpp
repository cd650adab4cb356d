/*
 * Checks number formatting, composite formats, number parsing and text ordering for the invariant
 * culture and for named ones. Most formatting cases sit in one table of culture, value, format and
 * expected text. Failure takes two forms: a bad format throws FormatError, while text that is no
 * valid number gives an empty result.
 */
#include "engine/core/text/Culture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(Culture, FormatsNumbers) {
    const struct {
        const char* culture;
        // Keeps the type it was given: 0.1f prints as 0.1 and not with the extra digits of its
        // double value, and -1 under "X" has eight digits because it is a 32-bit int.
        FormatArgument value;
        // Without a format a float shows at most seven digits, so 12345678 becomes 1.234568E+07.
        // "F2" turns 2.675f into 2.68 although the stored float lies just below 2.675.
        const char* format;
        const char* text;
    } cases[] = {
        {"", 0.1f, "", "0.1"},
        {"", 0.0001f, "", "0.0001"},
        {"", 0.00001f, "", "1E-05"},
        {"", 1.25e-7, "", "1.25E-07"},
        {"", 9999999.0f, "", "9999999"},
        {"", 12345678.0f, "", "1.234568E+07"},
        {"", 1e15, "", "1E+15"},
        {"", INT64_MIN, "", "-9223372036854775808"},
        {"", 0.1f, "R", "0.1"},
        {"", 1.0f / 3.0f, "R", "0.333333343"},
        {"", 2.675f, "F2", "2.68"},
        {"", 999.999, "F1", "1000.0"},
        {"", 0.5, "F0", "1"},
        {"", -0.001, "F2", "0.00"},
        {"", -7, "D2", "-07"},
        {"", 0, "D0", "0"},
        {"", -1, "X", "FFFFFFFF"},
        {"", 171, "x4", "00ab"},
        {"", 1234.5, "E2", "1.23E+003"},
        {"", 0.456f, "P0", "46 %"},
        {"", 3.14159, "0.0", "3.1"},
        {"", 5, "00", "05"},
        {"", 0.5, "#.##", ".5"},
        {"", 1234.5, "#,##0.## kg", "1,234.5 kg"},
        {"", 0.25, "0%", "25%"},
        {"", -3, "+0;-0;none", "-3"},
        {"", 0, "+0;-0;none", "none"},
        {"", -INFINITY, "F2", "-Infinity"},
        {"en-GB", -1234567, "N0", "-1,234,567"},
        {"en-GB", 0.456f, "P0", "46%"},
        {"fr-FR", 1234.5f, "n", "1\u202F234,50"},
        {"fr-FR", 1.5, "", "1,5"},
        {"de-DE", 0.456f, "P0", "46\u00A0%"},
        {"it-IT", 1234, "N0", "1.234"},
        {"es-ES", 123456, "N0", "123.456"},
        {"pl-PL", 12345, "N0", "12\u00A0345"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Culture::Named(test.culture).Format(test.value, test.format), test.text);
    }
    EXPECT_THROW(Culture::Invariant().Format(1.5, "D2"), FormatError);
}

TEST(Culture, FillsCompositeFormats) {
    const Culture& german = Culture::Named("de-DE");
    // The doubled braces are literal ones. {2,6} pads "True" on the left to six characters, and
    // {1,-4} pads "Zoé" on the right to four, counting é as one.
    EXPECT_EQ(german.FormatComposite("{1}: {0:N0} {{{2,6}|{1,-4}}}", 12000, "Zoé", true), "Zoé: 12.000 {  True|Zoé }");
    // Only one argument is passed, so "{1}" asks for one that is not there; the others are
    // malformed.
    for (const char* bad : {"{1}", "{0", "0}", "{x}", "{}", "{0,}"}) {
        EXPECT_THROW(german.FormatComposite(bad, 1), FormatError) << bad;
    }
}

TEST(Culture, ParsesOnlyWhatTheStyleAndTheTypeAllow) {
    const Culture& plain = Culture::Invariant();
    // The digits alone exceed the largest int by one, so the sign has to count in the range check.
    EXPECT_EQ(plain.ParseInt(" -2147483648 "), INT32_MIN);
    EXPECT_EQ(plain.ParseInt<std::uint64_t>("18446744073709551615"), UINT64_MAX);
    // Parentheses mean a negative number, and a fraction is accepted here because it is zero.
    EXPECT_EQ(plain.ParseInt("(1,200.0)", NumberStyle::Any), -1200);
    for (const char* bad : {"", "-", "2147483648", "1.0", "1,000", "1 2", "0x10"}) {
        EXPECT_FALSE(plain.ParseInt(bad)) << bad;
    }
    EXPECT_EQ(plain.ParseFloat("1,234.5e-1"), 123.45f);
    EXPECT_EQ(plain.ParseFloat(".5"), 0.5f);
    // Too small a number becomes zero, whereas 1e60 below is too large for a float and fails.
    EXPECT_EQ(plain.ParseFloat("1e-60"), 0.0f);
    EXPECT_EQ(Culture::Named("fr-FR").ParseDouble("1 234,5"), 1234.5);
    for (const char* bad : {".", "1e", "1e60", "1.2.3", "1f", "1e99999999999"}) {
        EXPECT_FALSE(plain.ParseFloat(bad)) << bad;
    }
}

TEST(Culture, OrdersLikeADictionary) {
    // By bytes é would come after every ASCII letter; here it sorts with e, before Z.
    EXPECT_LT(Culture::Invariant().Compare("élan", "Zebra"), 0);
    EXPECT_EQ(Culture::Invariant().Compare("ÉLAN", "élan", true), 0);
    // Swedish places ö after z, as a letter of its own.
    EXPECT_GT(Culture::Named("sv-SE").Compare("ö", "z"), 0);
}

TEST(Culture, ExistsForEverySystemLanguageButNotForAnyName) {
    for (int language = 0; language < SystemLanguages::c_Count; ++language) {
        EXPECT_NO_THROW(Culture::ForLanguage(static_cast<SystemLanguage>(language))) << language;
    }
    EXPECT_EQ(Culture::Find("no such thing"), nullptr);
}

}  // namespace
}  // namespace Engine
