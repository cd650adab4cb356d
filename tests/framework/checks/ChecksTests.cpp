/*
 * Covers the small helpers that check objects, parse numbers as text and read loosely typed
 * tables. Their shared habit is to answer bad input with a fallback and a log entry, so the tests
 * look at the returned value and often at the log as well.
 */
#include <gmock/gmock.h>

#include "framework/checks/Parsing.h"
#include "framework/checks/TableReads.h"
#include "framework/checks/Validity.h"
#include "framework/managers/IManager.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

using ChecksTest = Testing::BaseFixture;

TEST_F(ChecksTest, ADestroyedObjectIsInvalidEvenThroughAPointer) {
    Engine::GameObject* object = Engine::GameObject::Create("Gone");
    EXPECT_TRUE(EngineExtensions::IsValid(object, "Gone"));
    EXPECT_FALSE(EngineExtensions::SafeConvert<IManager>(object));
    // The local pointer keeps its non-null value after this call, so a plain null test could not
    // tell that the object is gone.
    Engine::DestroyImmediate(object);
    // The final false silences the report, which is why the error list below holds one entry, for
    // "Gone", and none for "Quiet".
    EXPECT_FALSE(EngineExtensions::IsValid(object, "Quiet", true, nullptr, false));
    EXPECT_FALSE(EngineExtensions::IsValid(object, "Gone"));
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::EndsWith("Error - Gone is invalid")));
    EXPECT_FALSE(EngineExtensions::SafeConvert(&object));
    EXPECT_TRUE(Logged(" was \"empty\""));
}

TEST_F(ChecksTest, NumbersAreReadTolerantlyAndCutWithoutRounding) {
    EXPECT_EQ(EngineExtensions::ParseFloat("1,5", 7.0f), 1.5f);
    // Brackets mark a negative number, as in bookkeeping, and the spaces around them are ignored.
    EXPECT_EQ(EngineExtensions::ParseInt(" (12) ", 0), -12);
    EXPECT_EQ(EngineExtensions::ParseDouble("a,b", 7.0), 7.0);
    EXPECT_TRUE(Logged("Unable to Parse double from string: a,b"));
    // Digits are cut off, since rounding 3.149 would give 3.15. A precision of 0 still leaves one
    // zero after the separator, and text without a separator comes back unchanged.
    EXPECT_EQ(EngineExtensions::LimitDecimalPrecision("3.149", '.', 2), "3.14");
    EXPECT_EQ(EngineExtensions::LimitDecimalPrecision("3.149", '.', 0), "3.0");
    EXPECT_EQ(EngineExtensions::LimitDecimalPrecision("314", '.', 2), "314");
}

TEST_F(ChecksTest, TypedReadsKeepWhatIsStored) {
    Hashtable table{{"text", "5"}, {"null", nullptr}};
    // The stored "5" is text, and a typed read does not parse it, so the fallback 9 is returned.
    EXPECT_EQ(SystemExtensions::ReadValue<int>(table, "text", 9), 9);
    EXPECT_TRUE(Logged("Hastable.ReadValue - Trying to convert 'String' to 'Int32'"));
    // A key that holds null counts as present: the result is false, the type's default, and not
    // the fallback true.
    EXPECT_FALSE(SystemExtensions::ReadValue<bool>(table, "null", true));
    EXPECT_EQ(SystemExtensions::ReadValue<int>(table, "new", 1, true), 1);
    // The read before this one stored its fallback 1 under "new", so the fallback 2 is not used. A
    // null key stores nothing, which leaves three entries.
    EXPECT_EQ(SystemExtensions::ReadValue<int>(table, "new", 2, true), 1);
    EXPECT_EQ(SystemExtensions::ReadValue<int>(table, nullptr, 3, true), 3);
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(SystemExtensions::GetKey(table, "5").ToString(), "text");
}

TEST_F(ChecksTest, ANestedTableFollowsItsOwnDifferences) {
    const Hashtable ours{{"same", 1}, {"nested", MakeHashtable({{"kept", 1}, {"changed", 2}})}};
    const Hashtable theirs{{"same", 1}, {"nested", MakeHashtable({{"kept", 1}})}, {"extra", 1}};
    std::vector<std::string> keys;
    for (const DictionaryEntry& entry : SystemExtensions::CheckDiff(ours, theirs)) {
        keys.push_back(entry.Key.ToString());
    }
    // The inner difference comes before the key of the table that holds it. "extra" exists only in
    // the second table and is not listed, so the comparison runs one way.
    EXPECT_THAT(keys, testing::ElementsAre("changed", "nested"));
}

}  // namespace
}  // namespace ZADidaz
