/*
 * Covers the helpers that need no scene: number formatting in the culture of the current language,
 * rectangle arithmetic and small container functions. The culture is looked up once and then kept,
 * so the tests that change the language must call ResetCultureInfo before the new one shows in the
 * output.
 */
#include "game/terms/ExtensionMethods.h"

#include <gtest/gtest.h>

#include "engine/content/terms/Terms.h"
#include "engine/core/text/Culture.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

using ExtensionMethodsTest = Testing::BaseFixture;
using Engine::Edition;

TEST_F(ExtensionMethodsTest, WritesNumbersInTheCultureOfTheLanguage) {
    struct Case {
        const char* language;
        const char* culture;
        const char* integer;
    };
    // Grouped by the culture's own separator; the French one is a narrow no-break space.
    const Case cases[] = {
        {"ENGLISH", "en-GB", "1,234,567"},          {"GERMAN", "de-DE", "1.234.567"},
        {"FRENCH", "fr-FR", "1\u202F234\u202F567"}, {"POLISH", "pl-PL", nullptr},
        {"ITALIAN", "it-IT", "1.234.567"},          {"SPANISH", "es-ES", "1.234.567"},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(Engine::Terms::SetCurrentLanguage(test.language));
        // Without the reset, every language after the first would still be formatted with the
        // culture of the first.
        ExtensionMethods::ResetCultureInfo();
        EXPECT_EQ(ExtensionMethods::CultureInfo().Name(), test.culture);
        const std::string grouped = ExtensionMethods::Localized(1234567);
        // Polish has no literal to compare with, so it is checked only against the culture's own
        // N0 output below.
        if (test.integer != nullptr) {
            EXPECT_EQ(grouped, test.integer) << test.language;
        }
        EXPECT_EQ(grouped, ExtensionMethods::CultureInfo().Format(1234567, "N0"));
        // N0 writes no decimals, so the decimal separator must not occur in the grouped number.
        EXPECT_EQ(grouped.find_first_of(ExtensionMethods::CultureInfo().Symbols().decimalSeparator), std::string::npos)
            << test.language;
    }
}

TEST_F(ExtensionMethodsTest, FormatsFloatsAndGivenFormats) {
    ASSERT_TRUE(Engine::Terms::SetCurrentLanguage("GERMAN"));
    // Without a format a float gets two decimals, so 1234.5 is written with a trailing zero.
    EXPECT_EQ(ExtensionMethods::Localized(1234.5f), "1.234,50");
    EXPECT_EQ(ExtensionMethods::Localized(0.25f, "P0"), Engine::Culture::Named("de-DE").Format(0.25f, "P0"));
    // D4 pads with zeros to four digits.
    EXPECT_EQ(ExtensionMethods::Localized(42, "D4"), "0042");
}

TEST_F(ExtensionMethodsTest, KeepsTheFirstCultureUntilReset) {
    ASSERT_TRUE(Engine::Terms::SetCurrentLanguage("ENGLISH"));
    EXPECT_EQ(ExtensionMethods::Localized(1000), "1,000");

    ASSERT_TRUE(Engine::Terms::SetCurrentLanguage("GERMAN"));
    EXPECT_EQ(ExtensionMethods::Localized(1000), "1,000");
    // The culture is kept separately for each edition. This one is asked for the first time after
    // the switch, so it is German while the default still formats in English.
    EXPECT_EQ(ExtensionMethods::CultureInfo(Edition::ZR2024).Name(), "de-DE");

    ExtensionMethods::ResetCultureInfo();
    EXPECT_EQ(ExtensionMethods::Localized(1000), "1.000");
}

TEST_F(ExtensionMethodsTest, IntersectsAndJoinsRectangles) {
    const Engine::Rect a(0, 0, 10, 10);
    EXPECT_EQ(ExtensionMethods::Intersect(a, Engine::Rect(5, 5, 10, 10)), Engine::Rect(5, 5, 5, 5));
    // This rectangle merely touches the edge at x = 10. An overlap without width counts as none
    // and gives the default rectangle, the same as for rectangles lying apart.
    EXPECT_EQ(ExtensionMethods::Intersect(a, Engine::Rect(10, 0, 5, 5)), Engine::Rect());
    EXPECT_EQ(ExtensionMethods::Intersect(a, Engine::Rect(20, 20, 5, 5)), Engine::Rect());
    // The result spans x from 0 to 25 and y from -5 to 10, including the gap between the two.
    EXPECT_EQ(ExtensionMethods::Union(a, Engine::Rect(20, -5, 5, 5)), Engine::Rect(0, -5, 25, 15));
}

TEST_F(ExtensionMethodsTest, QueuesHoldOneMoreThanTheirLimit) {
    std::deque<int> queue{1, 2, 3};
    // The limit is checked before the new element is added. Three elements do not exceed 3, so
    // nothing is dropped and the queue grows to four.
    ExtensionMethods::Enqueue(queue, 4, 3);
    EXPECT_EQ(queue, (std::deque<int>{1, 2, 3, 4}));
    // Now four exceed the limit, so the oldest is removed first and the size stays at four.
    ExtensionMethods::Enqueue(queue, 5, 3);
    EXPECT_EQ(queue, (std::deque<int>{2, 3, 4, 5}));
}

TEST_F(ExtensionMethodsTest, ContainerHelpers) {
    const std::vector<int> values{-4, -2};
    // The search starts from 0, so a list with nothing but negative values gives 0 and not its
    // largest element.
    EXPECT_EQ(ExtensionMethods::Max(values, [](int value) { return value; }), 0);
    // The result is the selector's value, 9 times 2, not the element it came from.
    EXPECT_EQ(ExtensionMethods::Max(std::vector<int>{3, 9, 1}, [](int value) { return value * 2; }), 18);

    EXPECT_EQ(ExtensionMethods::Get(values, 1), -2);
    EXPECT_EQ(ExtensionMethods::Get(values, 2), std::nullopt);
    // A negative index is answered with an empty optional, like one past the end, and does not
    // count from the back.
    EXPECT_EQ(ExtensionMethods::Get(values, -1), std::nullopt);

    const std::map<std::string, std::vector<int>> source{{"a", {1, 2}}};
    auto copy = ExtensionMethods::Clone(source);
    // The vectors inside the map are copied too, so growing the one in the copy leaves the source
    // at two elements.
    copy["a"].push_back(3);
    EXPECT_EQ(source.at("a").size(), 2u);
}

}  // namespace
}  // namespace Quorvel
