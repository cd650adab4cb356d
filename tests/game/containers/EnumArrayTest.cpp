/*
 * Covers the containers that pair enum keys with values and the lists that carry a default index,
 * in their current and 2024 forms. The two forms differ in how they treat repeated keys and a
 * configured default, so each has its own checks.
 */
#include "game/containers/EnumArray.h"

#include <gtest/gtest.h>

#include "engine/core/reflection/Json.h"
#include "game/containers/DefaultItemArray.h"
#include "game/containers/zr2024/DefaultItemArray.h"
#include "game/containers/zr2024/EnumArray.h"

namespace Quorvel {
namespace {

enum class Letter { A, B, C };

using Table = EnumArray<Letter, int>;

TEST(EnumArray, ReadsElementsAndFallsBackToItsDefault) {
    Table empty;
    int value = 7;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Get(Letter::A), 0);
    // A failed TryGet still writes to value: the 7 is replaced by the table's default.
    EXPECT_FALSE(empty.TryGet(Letter::A, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(empty.ContainsKey(Letter::A));
    // Set only changes elements that exist; it does not add a key.
    EXPECT_THROW(empty.Set(Letter::A, 1), std::out_of_range);

    Table table({{Letter::A, 1}, {Letter::B, 2}});
    table.SetDefaultValue(9);
    EXPECT_EQ(table.Get(Letter::B), 2);
    EXPECT_EQ(table.Get(Letter::C), 9);
    EXPECT_FALSE(table.TryGet(Letter::C, value));
    EXPECT_EQ(value, 9);
    EXPECT_EQ(table.GetIndex(Letter::C), -1);
    table.Set(Letter::A, 5);
    EXPECT_EQ(table.GetAtIndex(0), 5);
    EXPECT_EQ(table[0], 5);
    EXPECT_EQ(table.GetKey(0), Letter::A);
    EXPECT_THROW(table.GetAtIndex(2), std::out_of_range);
    EXPECT_THROW(table.GetKey(-1), std::out_of_range);
}

TEST(EnumArray, FailsOnTheFirstLookupOfARepeatedKeyOnly) {
    Table table({{Letter::A, 1}, {Letter::A, 2}});
    EXPECT_TRUE(table.ContainsKey(Letter::A));
    // The repeat is reported by one throw; the next Get answers with the first element's value.
    EXPECT_THROW(table.Get(Letter::A), std::invalid_argument);
    EXPECT_EQ(table.Get(Letter::A), 1);
}

TEST(EnumArray, The2024TableLetsTheFirstOfARepeatedKeyWinAndIgnoresItsDefault) {
    ZR2024::EnumArray<Letter, int> table;
    table.keys = {Letter::A, Letter::A};
    table.values = {{1}, {2}};
    table.hasDefaultValue = true;
    table.defaultValue = 9;
    int value = 7;
    EXPECT_EQ(table.Get(Letter::A), 1);
    // The default of 9 is stored and can be read through DefaultValue(), but a missing key gives
    // 0.
    EXPECT_EQ(table.Get(Letter::C), 0);
    EXPECT_FALSE(table.TryGet(Letter::C, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(table.DefaultValue(), 9);
    EXPECT_THROW(table.Set(Letter::C, 1), std::out_of_range);
    // A plain int asks for a position, not a key, and two values end at position 1.
    EXPECT_THROW(table.Get(2), std::out_of_range);
}

TEST(EnumArray, LoadsFromContent) {
    Table table;
    Engine::Json::FromJsonOverwrite(R"({"elements":[{"key":"B","value":4}],"hasDefaultValue":true,"defaultValue":3})",
                                    table);
    EXPECT_EQ(table.Get(Letter::B), 4);
    EXPECT_EQ(table.Get(Letter::A), 3);
}

TEST(DefaultItemArray, KeepsItsDefaultInsideTheList) {
    DefaultItemArray<std::string> items;
    items.SetItems({"a", "b", "c"});
    // Writing the field goes round the setter: 7 stays stored, and DefaultIndex() brings it down
    // to 2, the last of three. SetDefaultIndex instead limits the number before storing it, so -4
    // becomes 0.
    items.defaultIndex = 7;
    EXPECT_EQ(items.DefaultIndex(), 2);
    EXPECT_EQ(items.DefaultItem(), "c");
    items.SetDefaultIndex(-4);
    EXPECT_EQ(items.defaultIndex, 0);
    EXPECT_EQ(items.ClampedIndex(1), 1);
    EXPECT_THROW(items[3], std::out_of_range);

    DefaultItemArray<std::string> none;
    EXPECT_EQ(none.DefaultIndex(), -1);
    EXPECT_THROW(none.DefaultItem(), std::out_of_range);
    // In an empty list the highest index is -1. A negative index is raised to 0 and not lowered
    // again, so -1 reads as 0 while an untouched index reads as -1. Neither names an item, so
    // DefaultItem() throws both times.
    none.defaultIndex = -1;
    EXPECT_EQ(none.DefaultIndex(), 0);
    EXPECT_THROW(none.DefaultItem(), std::out_of_range);

    ZR2024::DefaultItemArray<std::string> old;
    EXPECT_THROW(old.DefaultItem(), std::out_of_range);
    old.SetItems({"x", "y"});
    old.defaultIndex = 5;
    EXPECT_EQ(old.Length(), 2);
    EXPECT_EQ(old.DefaultItem(), "y");
}

}  // namespace
}  // namespace Quorvel
