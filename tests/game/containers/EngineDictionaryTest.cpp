/*
 * Exercises the dictionary first as a plain table and then through its saved form, a list of keys
 * beside a list of values. NumberNames hooks into loading to swap the comparer, which shows that
 * lookups after a load use the new one.
 */
#include "game/containers/EngineDictionary.h"

#include <gmock/gmock.h>

#include "engine/core/reflection/Json.h"

namespace Quorvel {
namespace {

class ByLastDigit : public IEqualityComparer<int> {
public:
    bool Equals(const int& a, const int& b) const override { return a % 10 == b % 10; }
    std::size_t GetHashCode(const int& value) const override { return static_cast<std::size_t>(value % 10); }
};

class NumberNames : public EngineDictionary<int, std::string> {
public:
    int Loads = 0;

protected:
    void OnDeserialize() override {
        ++Loads;
        SetComparer(std::make_shared<ByLastDigit>());
    }
};

TEST(EngineDictionary, BehavesAsATable) {
    NumberNames names;
    // Taken while the table is empty, yet it reports the later entry: Keys() is a live view.
    const auto keys = names.Keys();
    EXPECT_THROW(names[1], std::out_of_range);
    names.Add(1, "one");
    EXPECT_THROW(names.Add(1, "uno"), std::invalid_argument);
    EXPECT_EQ(names[1], "one");
    EXPECT_EQ(keys.size(), 1u);

    std::vector<NumberNames::Pair> copy(2);
    // One pair does not fit from position 2 of a vector of two; from position 1 it lands in
    // copy[1].
    EXPECT_THROW(names.CopyTo(copy, 2), std::out_of_range);
    names.CopyTo(copy, 1);
    EXPECT_FALSE(names.Remove(NumberNames::Pair(1, "uno")));
    EXPECT_TRUE(names.Remove(copy[1]));
    std::string value = "stale";
    EXPECT_FALSE(names.TryGetValue(1, value));
    EXPECT_EQ(value, "");
}

TEST(EngineDictionary, IsSavedAsTwoListsAndLoadsUnevenOnes) {
    NumberNames names;
    names.Set(4, "four");
    EXPECT_EQ(Engine::Json::ToJson(names), R"({"keys":[4],"values":["four"]})");

    // The repeated key 1 keeps its later value "c", and 3 has no value beside it, so it gets an
    // empty string.
    Engine::Json::FromJsonOverwrite(R"({"keys":[1,2,1,3],"values":["a","b","c"]})", names);
    EXPECT_THAT(std::vector<NumberNames::Pair>(names.begin(), names.end()),
                testing::UnorderedElementsAre(testing::Pair(1, "c"), testing::Pair(2, "b"), testing::Pair(3, "")));
    // 12 and 2 share their last digit, so the comparer set during the load finds "b".
    EXPECT_EQ(names[12], "b");

    Engine::Json::FromJsonOverwrite(R"({"values":["x"]})", names);
    EXPECT_EQ(names.Count(), 3);
    EXPECT_EQ(names.Loads, 2);
}

}  // namespace
}  // namespace Quorvel
