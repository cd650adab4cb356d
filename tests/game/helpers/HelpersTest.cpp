/*
 * Checks the helpers for lists, random choice, enumerations and concert names, in the common
 * namespace and in ZR2024. Where the order of random draws matters, a scripted generator replaces
 * the engine's and records the bounds asked for; elsewhere the engine generator is used over many
 * rounds. Tests of shown names depend on the language being set first.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/content/terms/Terms.h"
#include "engine/core/math/Random.h"
#include "game/helpers/ArrayUtils.h"
#include "game/helpers/ConcertUtils.h"
#include "game/helpers/EnumUtils.h"
#include "game/helpers/RandomUtils.h"
#include "game/helpers/zr2024/ArrayUtils.h"
#include "game/helpers/zr2024/EnumUtils.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using testing::ElementsAre;

// One bit for each flag, so that values can be joined: 5 is A with C, and 3 is A with B, which has
// no name of its own.
enum class Flags : std::int32_t { None = 0, A = 1, B = 2, C = 4 };

/// Draws what it is told, in turn, and notes each bound it was asked for.
struct ScriptedRandom {
    int Next(int n) {
        bounds.push_back(n);
        // The bound was added just before, so the first call reads draw 0. at() throws when more
        // draws are asked for than were scripted, which fails the test.
        return draws.at(bounds.size() - 1);
    }
    std::vector<int> draws;
    std::vector<int> bounds;
};

class HelpersTest : public Testing::EngineFixture {};

TEST_F(HelpersTest, ArraysAreBuiltSearchedAndCountedPassingOverMissingElements) {
    // Both ends belong to the range, so its length is last - first + 1: 3 for (3, 5), 0 for (3,
    // 2), and -1 for (3, 1), which is refused.
    EXPECT_THAT(ArrayUtils::Range(3, 5), ElementsAre(3, 4, 5));
    EXPECT_TRUE(ArrayUtils::Range(3, 2).empty());
    EXPECT_THROW(ArrayUtils::Range(3, 1), std::invalid_argument);

    const std::vector<int> values{4, 7, 7, 9};
    EXPECT_THAT(ArrayUtils::Add(values, 1), ElementsAre(4, 7, 7, 9, 1));
    EXPECT_EQ(values.size(), 4u);
    EXPECT_TRUE(ArrayUtils::IsInBounds(values, 3));
    EXPECT_FALSE(ArrayUtils::IsInBounds(values, 4));
    EXPECT_FALSE(ArrayUtils::IsInBounds(values, -1));
    EXPECT_EQ(ArrayUtils::IndexOfItem(values, 7), 1);
    // An absent value gives 0, the same as a match in first place, so the index alone does not
    // tell whether the item is there.
    EXPECT_EQ(ArrayUtils::IndexOfItem(values, 5), 0);
    EXPECT_EQ(ArrayUtils::AmountOf(values, 7), 2);
    EXPECT_EQ(ArrayUtils::AmountOf(values, [](int value) { return value > 5; }), 3);
    EXPECT_THAT(ArrayUtils::RemoveAll(values, std::vector<int>{7, 1}), ElementsAre(4, 9));

    const std::vector<int>* missing = nullptr;
    // A null list behaves like an empty one in these calls, so callers need no check of their own.
    EXPECT_FALSE(ArrayUtils::Contains(missing, 4));
    EXPECT_EQ(ArrayUtils::IndexOfItem(missing, 4), 0);
    EXPECT_EQ(ArrayUtils::AmountOf(missing, 4), 0);
    EXPECT_FALSE(ArrayUtils::ContainsAny(missing, &values));
    EXPECT_TRUE(ArrayUtils::ContainsAny(values, std::vector<int>{1, 9}));
    EXPECT_FALSE(ArrayUtils::ContainsAny(values, std::vector<int>{}));

    // A destroyed object is missing: it is neither counted nor matched.
    const auto kept = Engine::GameObject::Create("Kept");
    const auto gone = Engine::GameObject::Create("Gone");
    const std::vector<Engine::Ref<Engine::GameObject>> objects{gone, kept, nullptr};
    const Engine::Ref<Engine::GameObject> none;
    // Destroyed after the list was filled, so its entry stays in place 0 while the object is gone.
    // Kept therefore still has index 1.
    Engine::DestroyImmediate(gone.Get());
    EXPECT_EQ(ArrayUtils::AmountOf(objects, [](const auto&) { return true; }), 1);
    EXPECT_FALSE(ArrayUtils::Contains(objects, none));
    EXPECT_EQ(ArrayUtils::IndexOfItem(objects, kept), 1);
}

TEST_F(HelpersTest, AShuffleFillsTheLastPlaceFirstWithTheGivenGenerator) {
    std::vector<char> letters{'a', 'b', 'c', 'd'};
    // Draw 0 of 4 swaps places 3 and 0, giving d b c a. Draw 0 of 3 swaps places 2 and 0, giving c
    // b d a. Draw 1 of 2 swaps place 1 with itself. The bounds fall from 4 to 2, and the last
    // remaining place needs no draw.
    ScriptedRandom random{{0, 0, 1}};
    ArrayUtils::Shuffle(letters, random);
    EXPECT_THAT(random.bounds, ElementsAre(4, 3, 2));
    EXPECT_THAT(letters, ElementsAre('c', 'b', 'd', 'a'));

    std::vector<char> one{'a'};
    // This script is empty, so a draw for the single element would throw.
    ScriptedRandom untouched;
    ZR2024::ArrayUtils::Shuffle(one, untouched);
    EXPECT_TRUE(untouched.bounds.empty());
}

TEST_F(HelpersTest, ARangeWithExclusionsFavoursTheValueAfterARunOfExcludedOnes) {
    // A fixed seed makes the counts below repeatable.
    Engine::Random::InitState(7);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        ++counts[RandomUtils::RangeExcluding(0, 5, {1, 2})];
    }
    // The size is read before the lookups because operator[] on a map adds a missing key. For the
    // same reason 4 is looked up with count().
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_GT(counts[0], 800);
    // The values 1 and 2 are excluded, and 3 comes just after them, so it must turn up more than
    // one and a half times as often as 0. An even spread over the allowed values would fail here.
    EXPECT_GT(counts[3], counts[0] * 3 / 2);
    EXPECT_EQ(counts.count(4), 0u);

    ExpectError("[RandomRangeExcluding] No valid result found with the given excluded set");
    // The upper bound is not part of the range: without 0, 1 and 2 nothing is left, so the error
    // is logged and 0 comes back.
    EXPECT_EQ(RandomUtils::RangeExcluding(0, 3, {0, 1, 2}), 0);
    // Starts at -1 to show that the call writes the index even for an empty list. That call logs
    // the same error, which makes two in all.
    int index = -1;
    EXPECT_EQ(RandomUtils::GetRandomElementExcluding(std::vector<int>{}, {}, index), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(CountLogged("[RandomRangeExcluding]"), 2);
}

TEST_F(HelpersTest, RandomElementsComeFromTheDrawnPlaceOrAreTheDefault) {
    // Draw 2 picks the third name. Draw 1 picks 20, the second value in the set's sorted order.
    ScriptedRandom random{{2, 1}};
    const std::vector<std::string> names{"Ada", "Bo", "Cy"};
    EXPECT_EQ(RandomUtils::GetRandomElement(names, random), "Cy");
    const std::set<int> ordered{10, 20, 30};
    EXPECT_EQ(RandomUtils::GetRandomElement(ordered, random), 20);
    EXPECT_EQ(RandomUtils::GetRandomElement(std::vector<bool>{}), false);
    EXPECT_EQ(ZR2024::ArrayUtils::GetRandomElement(std::vector<Engine::Ref<Engine::GameObject>>{}), nullptr);

    int index = -1;
    EXPECT_EQ(RandomUtils::GetRandomElement(std::vector<int>{}, index), 0);
    EXPECT_EQ(index, 0);
    for (int i = 0; i < 50; ++i) {
        // The exclusions are places, not values: without 0 and 2, place 1 is the one left.
        EXPECT_EQ(RandomUtils::GetRandomElementExcluding(names, {0, 2}), "Bo");
        EXPECT_NE(RandomUtils::RandomEnumValue<Flags>(), static_cast<Flags>(3));
    }
}

TEST_F(HelpersTest, EnumerationsAreCountedParsedAndSplitIntoFlags) {
    EXPECT_EQ(EnumUtils::EnumCount<Flags>(), 4);
    EXPECT_EQ(EnumUtils::EnumCount<Genre>(), 10);
    EXPECT_EQ(ZR2024::EnumUtils::EnumCount(Engine::TypeOf<Genre>()), 10);
    // Case does not matter to ToEnum, and digits are taken as the numeric value. An unknown name
    // throws.
    EXPECT_EQ(EnumUtils::ToEnum<Genre>("hiphop"), Genre::HipHop);
    EXPECT_EQ(EnumUtils::ToEnum<Genre>("3"), Genre::Rock);
    EXPECT_THROW(EnumUtils::ToEnum<Genre>("Polka"), std::invalid_argument);
    // 5 is 1 + 4, so A and C are found. None is listed as well, because its zero bits are
    // contained in whatever value is given.
    EXPECT_THAT(EnumUtils::GetFlags(static_cast<Flags>(5)), ElementsAre(Flags::None, Flags::A, Flags::C));
    EXPECT_THROW(EnumUtils::GetFlags(5), std::invalid_argument);
    // Any is exchanged for the second argument; another mode, such as Feat, comes back unchanged.
    EXPECT_EQ(EnumUtils::ReplaceAny(GameModes::Any, GameModes::Classic), GameModes::Classic);
    EXPECT_EQ(ZR2024::EnumUtils::ReplaceAny(GameModes::Feat, GameModes::Classic), GameModes::Feat);

    struct ThemeCase {
        const char* text;
        Theme theme;
        bool known;
    };
    // "Sad" and "Festive" are accepted as other names for Deep and Party. Case matters here,
    // unlike in ToEnum, and a list of names is refused. Both refusals give Love.
    for (const ThemeCase& each :
         {ThemeCase{"Deep", Theme::Deep, true}, ThemeCase{"2", Theme::Party, true}, ThemeCase{"Sad", Theme::Deep, true},
          ThemeCase{"Festive", Theme::Party, true}, ThemeCase{"festive", Theme::Love, false},
          ThemeCase{"Deep, Party", Theme::Love, false}}) {
        // Starts at a value that no case expects, so the result must have been written by the
        // call, even when parsing fails.
        Theme theme = Theme::Count;
        EXPECT_EQ(EnumUtils::TryParseTheme(each.text, theme), each.known) << each.text;
        EXPECT_EQ(theme, each.theme) << each.text;
    }
}

TEST_F(HelpersTest, EnumerationValuesShowTheirTermsInTheCurrentLanguage) {
    Engine::Terms::SetCurrentLanguage("FRENCH");
    EXPECT_EQ(EnumUtils::Localized(Genre::Ballad), "Ballade");
    // "No genre" has a term of its own, which the 2024 recap shows.
    EXPECT_EQ(EnumUtils::Localized(Genre::Count), "Tous genres");
    EXPECT_EQ(EnumUtils::Localized(Theme::Party), "Fête");
    // Without a term, a theme shows its name with a suffix, while an accessory type gives an empty
    // text.
    EXPECT_EQ(EnumUtils::Localized(Theme::Count), "Count_NO_LOC");
    EXPECT_EQ(EnumUtils::Localized(SortType::Favorite), "Favoris");
    EXPECT_EQ(EnumUtils::Localized(SortType::Year), "Année");
    EXPECT_EQ(EnumUtils::Localized(Difficulty::VeryHard), "Très difficile");
    EXPECT_EQ(EnumUtils::Localized(AccessoryType::LipsMakeUp), "Rouge à lèvres");
    EXPECT_EQ(EnumUtils::Localized(AccessoryType::Count), "");

    EXPECT_EQ(ZR2024::EnumUtils::Localized(ZR2024::SortType::Favorite), "Favoris");
    EXPECT_EQ(ZR2024::EnumUtils::Localized(Genre::Count), "Tous genres");
    std::string text;
    EXPECT_TRUE(ZR2024::EnumUtils::TryLocalize(ZR2024::Theme::Christmas, text));
    EXPECT_EQ(text, "Noël");
    // A failed lookup clears the text left by the call before it.
    EXPECT_FALSE(ZR2024::EnumUtils::TryLocalize(static_cast<ZR2024::Theme>(9), text));
    EXPECT_EQ(text, "");

    // A single known genre names the concert, ahead of the theme. In lower case "rock" is not
    // taken, so the theme "Sad" decides. With two of each, or with an unknown theme alone, the
    // given name stays.
    EXPECT_EQ(ConcertUtils::GetLocalizedName("Gala", {"Rock"}, {"Love"}), "Rock");
    EXPECT_EQ(ConcertUtils::GetLocalizedName("Gala", {"rock"}, {"Sad"}), "Émotion");
    EXPECT_EQ(ConcertUtils::GetLocalizedName("Gala", {"Rock", "Pop"}, {"Love", "Deep"}), "Gala");
    EXPECT_EQ(ConcertUtils::GetLocalizedName("Gala", {}, {"tender"}), "Gala");
}

TEST_F(HelpersTest, DanceAnimationsAndGenresMapOntoEachOther) {
    using ZR2024::PersonalizableAnimationType;
    for (const auto type : Engine::EnumValues<PersonalizableAnimationType>()) {
        // Count is no animation but the sign for no match, so it has no genre of the same name to
        // compare with.
        if (type == PersonalizableAnimationType::Count) {
            continue;
        }
        const Genre genre = ZR2024::EnumUtils::AnimationTypeToGenre(type);
        EXPECT_EQ(Engine::EnumName(genre), Engine::EnumName(type));
        EXPECT_EQ(ZR2024::EnumUtils::GenreToAnimationType(genre), type);
    }
    // The mapping does not cover all genres: Ballad has no animation and gives Count, as does a
    // number outside the animation types in the other direction.
    EXPECT_EQ(ZR2024::EnumUtils::GenreToAnimationType(Genre::Ballad), PersonalizableAnimationType::Count);
    EXPECT_EQ(ZR2024::EnumUtils::AnimationTypeToGenre(static_cast<PersonalizableAnimationType>(40)), Genre::Count);
}

}  // namespace
}  // namespace Quorvel
