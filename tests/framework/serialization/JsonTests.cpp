/*
 * Pins the text that the JSON writer produces and what the reader accepts, repairs or refuses. The
 * reader reports through its return value, through a status kept from the last decode, and in one
 * case by throwing.
 */
#include <cmath>

#include "framework/data/Errors.h"
#include "framework/serialization/CollectionSerializer.h"
#include "framework/serialization/JsonHelper.h"
#include "framework/serialization/MiniJson.h"
#include "tests/framework/data/DataTest.h"

namespace ZADidaz::Data {
namespace {

using MiniJsonTest = Testing::BaseFixture;

TEST_F(MiniJsonTest, WritesTheStoredLayout) {
    const Value table = MakeHashtable({{"list", MakeArrayList({1, MakeHashtable({{"n", 2.5}})})}});
    EXPECT_EQ(CollectionSerializer::ToJson(table, true),
              "{\n\t\"list\":\n\t[\n\t\t1, \n\t\t\n\t\t{\n\t\t\t\"n\":2.5\n\t\t}\n\t]\n}");
    EXPECT_EQ(CollectionSerializer::ToJson(table, false), R"({"list":[1, {"n":2.5}]})");
    // The brace inside the quoted key, behind an escaped quote, does not count as nesting, and the
    // surplus closing brace at the end is tolerated.
    EXPECT_EQ(JsonHelper::FormatJson(R"({"a\":{":[1,2]}})"),
              "{\n    \"a\\\":{\": [\n        1,\n        2\n    ]\n}\n}");
}

TEST_F(MiniJsonTest, WritesEachKind) {
    // The middle column is the number of decimals, with -1 for no limit. Surplus digits are cut,
    // not rounded: 1.256e-7 at 2 gives 1.25E-07. Not-a-number, infinity and unknown kinds give no
    // text.
    const std::tuple<Value, int, std::optional<std::string>> cases[] = {
        {3.0f, -1, "3.0"},
        {0.1f, -1, "0.100000001490116"},
        {std::int64_t{5}, -1, "5.0"},
        {1e-5, -1, "1.0E-05"},
        {1.256e-7, 2, "1.25E-07"},
        {3.14159, 0, "3.0"},
        {"\"/\\\t\vé😀", -1, R"("\"/\\\t\u000b\u00e9\ud83d\ude00")"},
        {ByteArray{1, 200}, -1, "[1, 200]"},
        {StringMap{{"a", "b"}}, -1, R"({"a":"b"})"},
        {MakeArrayList({NAN}), -1, std::nullopt},
        {INFINITY, -1, std::nullopt},
        {MakeHashtable({{"a", MiniJson::EToken::Colon}}), -1, std::nullopt},
    };
    for (const auto& [value, precision, json] : cases) {
        EXPECT_EQ(CollectionSerializer::ToJson(value, false, precision), json);
    }
}

TEST_F(MiniJsonTest, ReadsLeniently) {
    const std::pair<std::string, Value> cases[] = {
        {"12 and more", 12},
        {"2147483648", std::int64_t{2147483648}},
        {"1.5e3", 1500.0f},
        {"1.0E-05", 1e-5f},
        {"1e5", -1},
        {R"("Zo\u00E9\q\/\ud83d\ude00")", "Zoé/😀"},
        {"[,null true,,false]", MakeArrayList({nullptr, true, false})},
        {R"({"a":1 2:null "a":3})", MakeHashtable({{"a", 3}, {2, nullptr}})},
    };
    for (const auto& [json, value] : cases) {
        EXPECT_TRUE(SameContent(MiniJson::JsonDecode(json, false), value)) << json;
        // An unreadable number such as 1e5 stands as -1 and is only logged, so the decode still
        // counts as successful.
        EXPECT_TRUE(MiniJson::LastDecodeSuccessful()) << json;
    }
    EXPECT_TRUE(Logged("MiniJson.ParseNumber() failed - Unable to read: 1e5"));
    // With true as the second argument the number stays a double; a float would not equal 0.1.
    EXPECT_EQ(MiniJson::JsonDecode("0.1", true), 0.1);
}

TEST_F(MiniJsonTest, ReportsWhereItFailed) {
    for (const char* json :
         {"", "{null:1}", R"({"a" 1})", R"(["\u00g9"])", "[nul]", R"(["é" x and a long tail here])"}) {
        EXPECT_TRUE(MiniJson::JsonDecode(json, false).IsNull()) << json;
        EXPECT_FALSE(MiniJson::LastDecodeSuccessful()) << json;
    }
    // The index and the snippet describe the last text of the loop, so its place in the list
    // matters. The snippet ends after 20 characters.
    EXPECT_EQ(MiniJson::GetLastErrorIndex(), 4);
    EXPECT_EQ(MiniJson::GetLastErrorSnippet(), R"(["é" x and a long ta)");
    // A missing value throws, naming the token, its position and the rest of the text.
    EXPECT_THAT([] { MiniJson::JsonDecode(R"({"a":}!)", false); },
                testing::ThrowsMessage<FormatError>(testing::StrEq("CurlyClose / 5 / }!")));
}

TEST_F(MiniJsonTest, SurvivesEveryCutAndAnyDepth) {
    const std::string json = R"({"é\u00e9\n":[1, -2.5E+03, true, null, {"b":false}]})";
    for (std::size_t length = 0; length < json.size(); ++length) {
        const std::vector<char> cut(json.data(), json.data() + length);
        EXPECT_EQ(CollectionSerializer::HashtableFromJson({cut.data(), length}), nullptr) << length;
    }
    EXPECT_EQ(CollectionSerializer::ArrayListFromJson(std::string(100000, '[') + std::string(100000, ']')), nullptr);

    const ArrayListPtr endless = MakeArrayList();
    endless->push_back(endless);
    EXPECT_EQ(CollectionSerializer::ToJson(endless, false), std::nullopt);
    // Breaks the cycle of shared pointers, without which the list would not be freed.
    endless->clear();
}

}  // namespace
}  // namespace ZADidaz::Data
