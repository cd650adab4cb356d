/*
 * Checks how described types turn into JSON and back, and how enum names and member paths work on
 * the same descriptions. Each Saved type lists its members in Describe, which the writer, the tree
 * reader and the stream reader all follow. The tree way parses the whole text into nodes and then
 * fills the object, while ReadInto fills the object straight from the text. Several tests run both
 * ways over the same texts and demand the same outcome, including for texts that must be refused.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <tuple>

#include "engine/core/math/Color.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/JsonStream.h"
#include "engine/core/reflection/Members.h"
#include "tests/support/base/BoundedChild.h"

namespace Engine {
namespace {

// The gap before 128 rules out using values as indexes, and 128 itself does not fit a signed byte.
enum class Medal : uint8_t { None, Bronze, Gold = 128 };
// Covers a negative value, a value far from the rest, and Left and Right as bits that can be
// combined.
enum class Sides { Unknown = -1, Left = 1, Right = 2, Far = 1 << 20 };

// Members that the description does not name are kept in unknown and written back after the
// declared ones.
struct SavedSong {
    static void Describe(TypeBuilder<SavedSong>& type) {
        type.Field("id", &SavedSong::id).Field("medal", &SavedSong::medal).Field("best", &SavedSong::best);
        type.KeepUnknown(&SavedSong::unknown);
    }

    std::string id;
    Medal medal = Medal::None;
    float best = 0.0f;
    Node unknown;
};

// Keeps no unknown members, so these are dropped. The tint is reached through a getter and setter
// and does not appear in the written text, and loads counts the AfterLoad calls.
struct SavedPlayer {
    static void Describe(TypeBuilder<SavedPlayer>& type) {
        type.Field("level", &SavedPlayer::level).Field("songs", &SavedPlayer::songs);
        type.Field("title", &SavedPlayer::title).Field("seen", &SavedPlayer::seen);
        type.Derived("tint", &SavedPlayer::Tint, &SavedPlayer::SetTint);
        type.AfterLoad([](SavedPlayer& player) { ++player.loads; });
    }

    Color Tint() const { return tint; }
    void SetTint(Color color) { tint = color; }

    int level = 1;
    std::vector<std::shared_ptr<SavedSong>> songs;
    std::optional<std::string> title;
    // A vector of bool packs its elements into bits, so a reader cannot fill them through a plain
    // bool reference.
    std::vector<bool> seen;
    Color tint;
    int loads = 0;
};

// Holds the shapes that SavedPlayer lacks: lists of numbers and enums, a map, and a record held
// both by value in an optional and by shared pointer.
struct SavedStage {
    static void Describe(TypeBuilder<SavedStage>& type) {
        type.Field("scores", &SavedStage::scores).Field("marks", &SavedStage::marks);
        type.Field("medals", &SavedStage::medals).Field("counts", &SavedStage::counts);
        type.Field("best", &SavedStage::best).Field("last", &SavedStage::last);
        type.KeepUnknown(&SavedStage::unknown);
    }

    std::vector<int> scores;
    std::vector<float> marks;
    std::vector<Medal> medals;
    std::map<std::string, int> counts;
    std::optional<SavedSong> best;
    std::shared_ptr<SavedSong> last;
    Node unknown;
};

TEST(EnumTable, KnowsNamesBothWaysAndKeepsOtherValues) {
    EXPECT_THAT(EnumValues<Medal>(), testing::ElementsAre(Medal::None, Medal::Bronze, Medal::Gold));
    EXPECT_EQ(EnumName(Sides::Far), "Far");
    // A value without a name is written as its number, so it is not lost.
    EXPECT_EQ(EnumName(static_cast<Sides>(77)), "77");
    EXPECT_EQ(ParseEnum<Sides>("Unknown"), Sides::Unknown);
    // Names and numbers in one list are combined as bits: 1 | 2 gives 3, which has no name of its
    // own.
    EXPECT_EQ(ParseEnum<Sides>("Left, 2"), static_cast<Sides>(3));
    EXPECT_EQ(ParseEnum<Sides>("left"), std::nullopt);
    EXPECT_EQ(ParseEnum<Sides>("left", true), Sides::Left);
    EXPECT_EQ(EnumTableOf<Medal>().typeName, "Medal");
}

TEST(Json, WritesInDeclaredOrderAndKeepsUnknownMembers) {
    // The text holds its members in the reverse of the declared order and one letter as an escape.
    // The output follows the declaration, writes the letter itself, and keeps the unknown 1.50
    // with its trailing zero.
    const auto player = Json::FromJson<SavedPlayer>(
        R"({"seen":[true,false],"songs":[{"later":{"x":1.50},"best":0.1,"medal":128,"id":"Zo\u00e9"}],"level":7})");

    EXPECT_EQ(Json::ToJson(player), R"({"level":7,"songs":[{"id":"Zoé","medal":128,"best":0.1,"later":{"x":1.50}}],)"
                                    R"("title":null,"seen":[true,false]})");
    // The hook runs once for the player, however many songs it holds.
    EXPECT_EQ(player.loads, 1);
}

TEST(Json, OverwritesOnlyWhatTheTextHolds) {
    SavedPlayer player{.level = 5, .title = "Star"};
    Json::FromJsonOverwrite(R"({"title":""})", player);
    EXPECT_EQ(player.level, 5);
    EXPECT_EQ(player.title, "");
}

TEST(Json, RefusesBadText) {
    const std::string whole = R"({"level":7,"songs":[{"id":"a"}]})";
    // Goes through each cut of the text short of the whole, so a text that breaks off at any point
    // is refused.
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(Json::FromJson<SavedPlayer>(whole.substr(0, length)), DataError) << length;
    }
    // In turn: a word for a number, a number past the int32 maximum of 2147483647, a map for a
    // list, and a list for the record.
    for (const char* text : {R"({"level":"high"})", R"({"level":3000000000})", R"({"songs":{}})", "[1]"}) {
        EXPECT_THROW(Json::FromJson<SavedPlayer>(text), DataError) << text;
    }
    // Nesting this deep must end in an ordinary DataError and not in an exhausted stack.
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), DataError);
}

// The parser builds its error from the whole failing token: one number of 16 MB, a string of as much cut off or
// ending in a raw control character cost some 100 MB of messages. They are refused first, by the tree and by the
// stream, in a child held to 32 MB of growth; a number of the longest length still reads.
TEST(Json, RefusesATokenOfMegabytesAtLittleCost) {
    const std::string huge(std::size_t{16} << 20U, '7');
    const std::string texts[] = {R"({"best":)" + huge + "}", R"({"best":")" + huge, R"({"best":")" + huge + "\x01\"}"};
    for (const std::string& text : texts) {
        // Fails on either of two signs: the text was accepted, or the error message is longer than
        // 100 characters and so may carry the token with it.
        const auto refused = [&] {
            for (const bool streamed : {false, true}) {
                try {
                    SavedStage stage;
                    if (streamed) {
                        std::ignore = Json::ReadInto(text, stage, true);
                    } else {
                        std::ignore = Json::Parse(text);
                    }
                    return false;
                } catch (const DataError& error) {
                    if (std::string_view(error.what()).size() > 100) {
                        return false;
                    }
                }
            }
            return true;
        };
        // Only the first characters are printed, or a failure would put 16 MB into the log.
        EXPECT_EQ(Testing::RunBounded(refused, 32), Testing::ChildEnd::Passed) << text.substr(0, 12);
    }
    // Two characters in front, one behind and the zeros between them add up to exactly
    // c_LongestNumber. One more digit is then refused.
    const std::string longest = "0." + std::string(Json::c_LongestNumber - 3, '0') + "1";
    EXPECT_EQ(Json::Parse("[" + longest + "]").Items().at(0).AsText(), longest);
    EXPECT_THROW(Json::Parse("[" + longest + "1]"), DataError);
}

// Each scalar, list and map counts once, whether the stream reads it into a field or keeps it as a node.
TEST(Json, RefusesAValuePastTheBudgetInTheTreeAndTheStream) {
    // Keys do not count. In the second text the outer map, the list, its three numbers, the inner
    // map and its one number make 7.
    const std::vector<std::pair<std::string, std::size_t>> texts = {
        {"{}", 1},
        {R"({"scores":[1,2,3],"counts":{"a":1}})", 7},
        {R"({"extra":[0,0,0,{"x":null}],"best":{"id":"a","medal":1}})", 10},
        {R"({"marks":[0.5,1e3],"last":{"id":"b"},"medals":["Gold",1]})", 9},
    };
    for (const auto& [text, values] : texts) {
        EXPECT_NO_THROW(Json::Parse(text, values)) << text;
        SavedStage whole;
        EXPECT_NO_THROW(Json::ReadInto(text, whole, true, values)) << text;
        // The exact budget must pass and one less must fail, which pins the limit from both sides.
        EXPECT_THAT([&] { Json::Parse(text, values - 1); },
                    testing::ThrowsMessage<DataError>(
                        testing::StrEq(fmt::format("the JSON text makes more than {} values", values - 1))))
            << text;
        SavedStage cut;
        EXPECT_THROW(Json::ReadInto(text, cut, true, values - 1), DataError) << text;
    }
}

TEST(JsonStream, ReadsEveryTextAsTheTreeDoes) {
    const std::vector<std::string> texts = {
        R"({"seen":[true,false],"songs":[{"later":{"x":[1.50,{"y":null}]},"best":0.1,"medal":128,"id":"a"}]})",
        R"({"level":7.0,"title":"Star","tint":{"r":0.5,"g":1,"b":0,"a":1},"extra":[1,{"z":2}]})",
        R"({"level":"7","title":null,"songs":[null,{"id":"b","medal":"Gold","best":3}],"songs":[]})",
        R"({"level":-3,"songs":[{"id":5,"best":"0.25","medal":1}],"seen":[1,0]})",
        R"({"seen":[1,0,true],"songs":[{"medal":1},{"medal":"Gold"},{"best":2}]})",
        R"({"level":3000000000})",
        R"({"level":"high"})",
        R"({"songs":{}})",
        R"({"songs":[[]]})",
        R"({"title":{"a":1}})",
        R"({"songs":[{"medal":"Platinum"}]})",
        "[1]",
        "null",
        "",
        R"({"level":7,"songs":[{"id":"a"})",
        std::string(200, '[') + std::string(200, ']'),
    };
    int read = 0;
    for (const std::string& text : texts) {
        // Both start from the same values, none of them the defaults, so a reader that resets what
        // the text leaves out would show up against the other.
        SavedPlayer tree{.level = 2, .title = "Old"};
        SavedPlayer stream = tree;
        std::optional<std::string> treeError;
        std::optional<std::string> streamError;
        try {
            ReadContext().Read(tree, Json::Parse(text));
        } catch (const DataError& error) {
            treeError = error.what();
        }
        try {
            Json::ReadInto(text, stream);
        } catch (const DataError& error) {
            streamError = error.what();
        }
        // The two ways must agree on whether a text is refused; the wording of their errors may
        // differ.
        EXPECT_EQ(treeError.has_value(), streamError.has_value())
            << text << ": " << treeError.value_or("") << streamError.value_or("");
        if (!treeError && !streamError) {
            ++read;
            EXPECT_EQ(Json::ToJson(stream), Json::ToJson(tree)) << text;
            // The count is not part of the written text, so it needs a comparison of its own.
            EXPECT_EQ(stream.loads, tree.loads) << text;
        }
    }
    // Without this count the test would also pass if both ways refused everything.
    EXPECT_EQ(read, 6) << "the texts that both read";
}

TEST(JsonStream, ReadsListsMapsAndHeldRecordsAsTheTreeDoes) {
    const std::vector<std::string> texts = {
        R"({"scores":[1,-2,3],"marks":[1,2.5,"3"],"medals":[0,"Gold",1],"counts":{"a":1,"b":2}})",
        R"({"best":{"id":"x","odd":[1]},"last":{"id":"y","medal":"Bronze"},"other":{"z":[{}]}})",
        R"({"best":null,"last":null,"scores":[],"counts":{}})",
        R"({"scores":[1,"two"]})",
        R"({"medals":[300]})",
        R"({"counts":{"a":"many"}})",
        R"({"scores":[[1]]})",
    };
    int read = 0;
    for (const std::string& text : texts) {
        // The old contents show whether a list, a map or a held record is replaced or added to.
        SavedStage tree{.scores = {9}, .counts = {{"old", 1}}, .last = std::make_shared<SavedSong>()};
        tree.last->id = "held";
        SavedStage stream = tree;
        // Copying the stage copies only the pointer. Without a song of its own, the stream would
        // write into the same song as the tree.
        stream.last = std::make_shared<SavedSong>(*tree.last);
        const bool treeFailed = [&] {
            try {
                ReadContext().Read(tree, Json::Parse(text));
                return false;
            } catch (const DataError&) {
                return true;
            }
        }();
        const bool streamFailed = [&] {
            try {
                Json::ReadInto(text, stream);
                return false;
            } catch (const DataError&) {
                return true;
            }
        }();
        EXPECT_EQ(treeFailed, streamFailed) << text;
        if (!treeFailed && !streamFailed) {
            ++read;
            EXPECT_EQ(Json::ToJson(stream), Json::ToJson(tree)) << text;
        }
    }
    EXPECT_EQ(read, 4) << "the texts that both read";
}

TEST(JsonStream, TakesOnlyAnObjectWhenAskedTo) {
    SavedPlayer player;
    for (const char* text : {"[]", "7", "null", R"("text")"}) {
        EXPECT_THROW(Json::ReadInto(text, player, /*requireObject*/ true), DataError) << text;
    }
    Json::ReadInto(R"({"level":9})", player, true);
    EXPECT_EQ(player.level, 9);
}

TEST(MemberPath, WritesThroughAPropertyAndConvertsNumbers) {
    SavedPlayer player;
    // The path leads through the tint property, whose getter returns a copy. A change of alpha
    // therefore has to go back through SetTint to have an effect.
    const std::optional<MemberPath> alpha = MemberPath::Find(TypeOf<SavedPlayer>(), "tint.a");
    ASSERT_TRUE(alpha);

    // An int is converted to the member's float, while a string is refused with a DataError.
    alpha->Set(&player, Boxed::Of(1));

    EXPECT_EQ(*alpha->Get(&player).As<float>(), 1.0f);
    EXPECT_THROW(alpha->Set(&player, Boxed::Of(std::string("x"))), DataError);
    EXPECT_FALSE(MemberPath::Find(TypeOf<SavedPlayer>(), "tint.w"));
}

}  // namespace
}  // namespace Engine
