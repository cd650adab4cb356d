/*
 * Pins the results of the crypto, number, list, text and Misc helpers to literal values. Many
 * expectations come in pairs, one input just inside a limit and one just outside, so a changed
 * bound or default shows at once. Where a helper falls back to a default or clamps its input, the
 * test also looks for the message in the log. Two Misc tests install a hook and compare the
 * answers before and after it.
 */
#include <list>

#include "engine/core/text/SystemLanguage.h"
#include "framework/crypto/Crypto.h"
#include "framework/data/DataType.h"
#include "framework/system/StrExtensions.h"
#include "framework/system/SystemExtensions.h"
#include "tests/framework/data/DataTest.h"

namespace ZADidaz {
namespace {

using FrameworkCryptoTest = Testing::BaseFixture;
using SystemExtensionsTest = Testing::BaseFixture;
using MiscTest = Testing::BaseFixture;

TEST_F(FrameworkCryptoTest, DigestsTheAsciiForm) {
    EXPECT_EQ(Crypto::GetMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The é becomes a question mark before hashing, so both texts give one digest.
    EXPECT_EQ(Crypto::GetMd5("Zoé"), Crypto::GetMd5("Zo?"));
    // The expected digest may be in capitals.
    EXPECT_TRUE(Crypto::VerifyMd5("abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(Crypto::VerifyMd5("abd", "900150983cd24fb0d6963f7d28e17f72"));
}

TEST_F(FrameworkCryptoTest, ShiftsModulo255AndRotatesTheKey) {
    // With the key 1, 2 the letters shift a to b, a to c and, as the key starts over, þ from 254
    // to 255, which is 0 modulo 255. The explicit length 3 keeps that zero byte in the expected
    // string.
    EXPECT_EQ(Crypto::EncodeVigenere("aaþ", "\x01\x02"), std::string("bc\0", 3));
    EXPECT_EQ(Crypto::DecodeVigenere(Crypto::EncodeVigenere("Zoé on", "clé"), "clé"), "Zoé on");
    // The key 41 42 is prepared to 41 44 and then rotated to 14 41.
    EXPECT_EQ(Crypto::EncodeVigenere("\x01\x01", "AB", 4, 8), "BB");
    EXPECT_EQ(Crypto::DecodeVigenere(Crypto::EncodeVigenere("a longer text", "key", 3, 8), "key", 3, 8),
              "a longer text");
    // The calls above pass 4 or 3 before the 8; a 9 there is refused, and so is an empty key.
    EXPECT_THROW(Crypto::EncodeVigenere("a", "k", 9, 8), std::out_of_range);
    EXPECT_THROW(Crypto::DecodeVigenere("a", ""), std::out_of_range);
}

TEST_F(SystemExtensionsTest, ConvertsNumbers) {
    using namespace SystemExtensions;
    // The second argument counts the decimals that move into the integer: 0.29 with 2 gives 29.
    // With 0 the half of 2.5 is not rounded up.
    EXPECT_EQ(ToInt(0.29f, 2), 29);
    EXPECT_EQ(ToInt(-0.29f, 2), -29);
    EXPECT_EQ(ToInt(2.5f, 0), 2);
    EXPECT_EQ(ToFloat(123, 2), 1.23f);
    // Values outside the target type are clamped to its nearest limit and reported in the log.
    EXPECT_EQ(ToByte(300), 255);
    EXPECT_EQ(ToShort(-40000), -32768);
    EXPECT_TRUE(Logged("Warning - byte overflow - 300") && Logged("short underflow - -40000"));
    // The lower bound counts as inside by default, while the flags false, true leave the upper
    // bound 2 outside.
    EXPECT_TRUE(IsBetween(1.0, 1.0, 2.0) && !IsBetween(2.0f, 1.0f, 2.0f, false, true));
    EXPECT_FALSE(EqualsEnum(1, Engine::SystemLanguage::Arabic));

    // Dates are local time: with an offset of two hours, 02:01 on the first day is 00:01 UTC, 60
    // seconds after the epoch.
    Engine::WallClock::SetUtcOffset(Engine::TimeSpan::FromHours(2));
    EXPECT_EQ(TotalSeconds(Engine::DateTime(1970, 1, 1, 2, 1)), 60.0);
    EXPECT_EQ(ToDateTimeFromMilliseconds(1000), Engine::DateTime(1970, 1, 1, 2, 0, 1));
}

TEST_F(SystemExtensionsTest, WorksOnListsAndTexts) {
    using namespace SystemExtensions;
    std::vector<int> sorted;
    for (const int item : {3, 5, 1, 4, 5, 0}) {
        AddSorted(sorted, item);
    }
    EXPECT_THAT(sorted, testing::ElementsAre(0, 1, 3, 4, 5, 5));
    EXPECT_TRUE(IsInRange(sorted, 5) && !IsInRange(sorted, 6) && !IsInRange(ArrayListPtr(), 0));

    std::list<int> linked = {1, 2};
    int taken = 0;
    // Pop takes from the back and Dequeue from the front, so the list is empty after one call of
    // both and the next Dequeue throws.
    Pop(linked, taken);
    EXPECT_EQ(taken, 2);
    Dequeue(linked, taken);
    EXPECT_THROW(Dequeue(linked, taken), std::out_of_range);
    // The position becomes the key, so 8 is found at 1.
    EXPECT_EQ(ToDictionary(ToList<int>({7, 8})).at(1), 8);
    EXPECT_EQ(Checksum(MakeArrayList({200, "a"})), 4 + 2 + 200 + 2 + 1 + 97);
    EXPECT_EQ(Checksum(ArrayListPtr()), 0);

    // Positions and lengths count letters, not UTF-8 bytes. Two letters stay at either end here,
    // and in the next check index 2 is the last é of été.
    EXPECT_EQ(StrExtensions::Shorten("éléphantés", 5), "él..és");
    EXPECT_EQ(StrExtensions::ReplaceAt("été", 2, "ait"), "était");
    EXPECT_TRUE(StrExtensions::Matches("?t?", "été", u'?'));
    // A question mark stands for exactly one letter, so a? cannot cover the three of abc.
    EXPECT_FALSE(StrExtensions::Matches("a?", "abc", u'?'));
}

TEST_F(MiscTest, AddressesAGridWithOrWithoutAHeight) {
    std::vector<int> grid = {0, 1, 2, 3, 4, 5};
    int cell = 0;
    // A cell lies at column + row * width: column 2 of row 1 at width 3 is index 5, the last one.
    EXPECT_TRUE(Misc::SetElement(grid, 9, 2, 1, 3));
    EXPECT_TRUE(Misc::GetElement(grid, cell, 2, 1, 3) && cell == 9);
    EXPECT_FALSE(Misc::GetElement(grid, cell, 0, 2, 3));
    EXPECT_FALSE(Misc::GetElement(grid, cell, 0, -1, 3));
    // A height of 3 would need 9 cells and the grid has 6, so even the first cell is refused.
    EXPECT_FALSE(Misc::GetElement(grid, cell, 0, 0, 3, 3));

    int i = 0;
    int j = 0;
    // The way back: 5 % 3 = 2 and 5 / 3 = 1. Index 6 is the first one beyond 3 * 2 cells.
    EXPECT_TRUE(Misc::GetElementPosition(5, i, j, 3, 2) && i == 2 && j == 1);
    EXPECT_FALSE(Misc::GetElementPosition(6, i, j, 3, 2));
}

TEST_F(MiscTest, HandlesTextsAndNames) {
    EXPECT_EQ(Misc::ComputeDifference("abc", "é"), 3);
    // A missing text differs from an empty one and yields one less than the largest int.
    EXPECT_EQ(Misc::ComputeDifference(std::nullopt, ""), 2147483646);
    EXPECT_EQ(Misc::RemoveEndingNumChars("a1b22") + Misc::RemoveEndingNumChars("123"), "a1b");
    // The cut is made at the first Assets folder, and the later one stays in the path.
    EXPECT_EQ(Misc::AbsoluteToEngineRelative("/x/Assets/a/Assets/b"), "Assets/a/Assets/b");
    EXPECT_EQ(Misc::ParseEnum("french", Engine::SystemLanguage::Unknown, true), Engine::SystemLanguage::Unknown);
    EXPECT_TRUE(Logged("french is not found in Engine.SystemLanguage"));

    // Without a getter an unknown name gives null and one hint in the log. Once the getter
    // answers, the hint is not repeated, hence the count of 1 below.
    EXPECT_EQ(Misc::GetType("Old.Name"), nullptr);
    Misc::SetTypeGetter([](const std::string&) { return DataType::Find("System.Int32"); });
    EXPECT_EQ(Misc::GetType("Old.Name")->Id(), typeid(int));
    EXPECT_EQ(CountLogged("Maybe you should consider using the Misc.TypeGetter delegate"), 1);
}

TEST_F(MiscTest, LoadsThroughTheHookOrFromTheContent) {
    const auto original = Misc::LoadAsset<Engine::TextAsset>("Common/Localization/English");
    const auto copy = Misc::LoadAsset<Engine::TextAsset>("Common/Localization/English", true);
    EXPECT_NE(copy.Get(), original.Get());
    EXPECT_EQ(copy->Name(), original->Name());

    Misc::SetAssetLoader([&](const std::string&, bool, const Engine::TypeInfo&) { return original; });
    EXPECT_EQ(Misc::LoadAsset<Engine::TextAsset>("any").Get(), original.Get());
    // The hook hands out a text asset whatever is asked for, and a request for another asset type
    // then comes back empty.
    EXPECT_FALSE(Misc::LoadAsset<Engine::DataAsset>("any"));
}

}  // namespace
}  // namespace ZADidaz
