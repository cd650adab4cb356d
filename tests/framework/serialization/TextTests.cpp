/*
 * Checks the text forms of values: a compact string read through a running index, the Str
 * conversions, and the XML of tables and typed containers. Most tests write a value, read it back
 * and compare, and the XML ones pass through real text so that escaping and parsing take part.
 * Unreadable input has to end in a logged line, a fallback value or a particular exception,
 * depending on the reader.
 */
#include <set>

#include "engine/core/text/Culture.h"
#include "framework/data/Errors.h"
#include "framework/serialization/CollectionSerializer.h"
#include "framework/serialization/Str.h"
#include "framework/serialization/StringSerializer.h"
#include "tests/framework/data/DataTest.h"

namespace ZADidaz::Data {
namespace {

using StringSerializerTest = Testing::BaseFixture;
using StrTest = Testing::BaseFixture;
using XmlFormTest = Testing::BaseFixture;

// Hands both directions to StringSerializer, and passes the index on by reference so that a reader
// can go on behind the quoted text.
struct Nickname : IStringSerializer {
    std::string SerializeS() const override { return StringSerializer::Serialize(Text); }
    void UnSerializeS(std::string_view text, int& index) override { StringSerializer::UnSerializeS(text, index, Text); }

    std::string Text;
};

template <typename... Arguments>
XmlNode ThroughXmlText(const auto& container, Arguments... arguments) {
    // Printing and parsing again gives callers what a reader of the text would see, not the tree
    // that the writer built.
    XmlNode root{.Name = "Root"};
    CollectionSerializer::ToXML(container, root, arguments...);
    return XmlNode::Parse(root.ToString());
}

TEST_F(StringSerializerTest, WritesAndReadsEachKindAndSurvivesEveryCut) {
    // French writes a decimal comma, so a serializer that followed the current culture would fail
    // on 0.1 below.
    Engine::Culture::SetCurrent(Engine::Culture::Named("fr-FR"));
    // Characters outside ASCII are written as UTF-16 escapes, hence the surrogate pair for the
    // emoji. The colour is given three channels and is written with an alpha of 1.
    const std::pair<Value, std::string> cases[] = {
        {std::uint8_t{200}, "200"},
        {std::int64_t{-5}, "-5"},
        {true, "True"},
        {1e-5f, "1E-05"},
        {0.1, "0.1"},
        {"a\"\né😀", R"("a\"\n\u00e9\ud83d\ude00")"},
        {Engine::Vector2(1.5f, -2), "(1.5, -2)"},
        {Engine::Quaternion(4, 1, 2, 3), "(4, 1, 2, 3)"},
        {Engine::Color(1, 0.5f, 0), "(1, 0.5, 0, 1)"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(StringSerializer::SerializeS(value), text);
        for (std::size_t length = 0; length <= text.size(); ++length) {
            // The cut gets a buffer of exactly its own length. A view into the whole text would
            // let a read past the end find the missing characters unnoticed.
            const std::vector<char> cut(text.data(), text.data() + length);
            // A fresh value for each cut keeps an earlier result from satisfying the comparison.
            Value read = DataType::Find(value.FullTypeName())->Create();
            int index = 0;
            try {
                StringSerializer::UnSerializeS({cut.data(), length}, index, read);
            } catch (const std::out_of_range&) {
                // Running out of text may throw for the bracketed kinds only; cut numbers, flags
                // and strings have to return.
                EXPECT_TRUE(text.starts_with('('));
            }
            // Just the full text must give the value back, since a cut can be valid by itself:
            // "20" out of "200".
            EXPECT_TRUE(length < text.size() || read == value) << text;
        }
    }
    EXPECT_TRUE(Logged("string is invalid, please check it's loading way"));
    // Seven significant digits are kept, so 12345678 is rounded to 1.234568E+07.
    EXPECT_EQ(StringSerializer::Serialize(12345678.0f), "1.234568E+07");
    EXPECT_THROW(StringSerializer::SerializeS(MakeArrayList()), NotImplementedError);
}

TEST_F(StringSerializerTest, ReadsOneValueAfterAnother) {
    const std::string text = R"(12,x1;(1, 2, 3) "Zoé"2)";
    // All reads share this index, so each one must leave it at the start of the next value.
    int index = 0;
    const auto next = [&]<typename T>(T value) {
        StringSerializer::UnSerializeS<T>(text, index, value);
        return value;
    };
    EXPECT_EQ(next(0), 12);
    // "x1" is no int: the result is 0 and not the 9 passed in, and the read still has to move past
    // it for the vector to follow.
    EXPECT_EQ(next(9), 0);
    EXPECT_TRUE(Logged("int is invalid, please check it's loading way") && Logged("x1"));
    EXPECT_EQ(next(Engine::Vector3(0)), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(next(std::string()), "Zoé");
    // The typed read does not know 64-bit integers, although the read into a Value in the test
    // above does.
    EXPECT_EQ(next(std::int64_t{9}), 0);
    EXPECT_TRUE(Logged("Serializer::Unserialized - System.Int64 is undefined"));
    EXPECT_EQ(next(Engine::LogLevel::Info), Engine::LogLevel::Error);
}

TEST_F(StrTest, VectorsAndDatesComeBackUnderADecimalComma) {
    Engine::Culture::SetCurrent(Engine::Culture::Named("fr-FR"));
    const Engine::Quaternion turn(0.5f, 1.5f, 2, 3);
    // Str writes the scalar part last, while the constructor takes it first.
    EXPECT_EQ(Str::ToString(turn), "1.5, 2, 3, 0.5");
    EXPECT_EQ(Str::FromString(Str::ToString(turn), Engine::Quaternion(1, 0, 0, 0)), turn);
    // Three numbers do not fit a Vector2, so the fallback comes back whole instead of a partly
    // filled vector.
    EXPECT_EQ(Str::FromString("1, 2, 3", Engine::Vector2(7)), Engine::Vector2(7));
    EXPECT_EQ(Str::FromString("seven", 7), 7);
    EXPECT_EQ(Str::ToString(Str::FromString("2024-05-01T10:20:30Z", std::nullopt)), "2024-05-01T10:20:30Z");
    // A date without a time is not accepted; the empty fallback is then written as empty text.
    EXPECT_EQ(Str::ToString(Str::FromString("2024-05-01", std::nullopt)), "");
}

TEST_F(StrTest, FormatsAndDecodes) {
    // 3605 s are 60 minutes and 5 seconds: minutes do not roll over into hours here.
    EXPECT_EQ(Str::ToStringTimer(3605, "{0}'{1}"), "60'05");
    // Hours are left out below one hour, so 3599 s has two parts and 3661 s has three.
    EXPECT_EQ(Str::ToStringTimerHMS(3599, false), "59:59");
    EXPECT_EQ(Str::ToStringTimerHMS(3661, false), "01:01:01");
    // A repeated name is listed once, attributes are dropped, and the unclosed last tag gives
    // nothing.
    EXPECT_THAT(Str::RetrieveFlags("<b>x</b><a<i c><b><open"), testing::ElementsAre("b", "", "i"));
    // Each character takes three digits, A being 065 and é 233. Reading skips the letters in
    // between, but five digits do not divide into threes.
    EXPECT_EQ(Str::FormatCharToNumeric("Aé"), "065233");
    EXPECT_EQ(Str::FormatNumericToChar("065abc233"), "Aé");
    EXPECT_THROW(Str::FormatNumericToChar("06506"), std::invalid_argument);
    // Incomplete escapes stay as they are, whereas four letters that are not hexadecimal are an
    // error.
    EXPECT_EQ(Str::DecodeUnicode(R"(\u \u00e9\ud83d\ude00\u00)"), R"(\u é😀\u00)");
    EXPECT_THROW(Str::DecodeUnicode(R"(\uzzzz)"), FormatError);
    // The result follows the character codes: B is 66, a 97, b 98 and é 233.
    EXPECT_EQ(Str::AlphabeticalSort("ébaB"), "Babé");
    EXPECT_EQ(Str::FormatXmlParameter("id", 4), "id=\"4\" ");
}

TEST_F(StrTest, ChecksEmailAddresses) {
    for (const char* valid : {"a@b.c", "Zoé.O'Neil+{x}&@mail.Example.org.", R"("a b\"c"@example.org)"}) {
        EXPECT_TRUE(Str::CheckEmailValidity(valid)) << valid;
    }
    // The "!" that spoils this address comes after 5000 labels. A matcher that tried every way to
    // split them would not finish in reasonable time.
    std::string backtracking = "a@";
    for (int label = 0; label < 5000; ++label) {
        backtracking += "a.";
    }
    for (const std::string invalid : {"", "plain", "a@b", "a..b@c.d", "a b@c.d", "a@-b.c", "a@b.c1", "😀@b.c"}) {
        EXPECT_FALSE(Str::CheckEmailValidity(invalid)) << invalid;
    }
    EXPECT_FALSE(Str::CheckEmailValidity(backtracking + "!"));
}

TEST_F(XmlFormTest, TablesKeepTheirKinds) {
    // Covers markup characters in a key, a nested table with a number as key, an empty table, an
    // empty key and a value of one blank, which the parser must not trim.
    const HashtablePtr table = MakeHashtable(
        {{"<a & b>", MakeHashtable({{1, Engine::Vector3(1, 2, 3)}})}, {"empty", MakeHashtable()}, {"", " "}});
    const XmlNode root = ThroughXmlText(*table);
    EXPECT_TRUE(SameContent(CollectionSerializer::HashtableFromXML(root.Child("Hashtable")), table));
    EXPECT_EQ(root.Child("Hashtable").Child("Pair").Child("Key").Attribute("Type"), "System.String,  mscorlib");
    EXPECT_THROW(ThroughXmlText(Hashtable{{"list", MakeArrayList()}}), NotImplementedError);
}

TEST_F(XmlFormTest, TypedContainersComeBack) {
    std::set<std::string> names;
    CollectionSerializer::FillICollectionFromXML(ThroughXmlText(std::set<std::string>{"a", "é"}, false), names, false);
    EXPECT_THAT(names, testing::ElementsAre("a", "é"));

    // The map names just the interface, so the concrete type has to be known by registration
    // before the reader can make one.
    DataType::Register<Nickname>();
    const auto nickname = std::make_shared<Nickname>();
    nickname->Text = "Zoé";
    using Nicknames = std::map<int, std::shared_ptr<IStringSerializer>>;
    const XmlNode root = ThroughXmlText(Nicknames{{4, nickname}}, false, true);

    Nicknames read;
    CollectionSerializer::FillIDictionaryFromXML(root, read, false, true);
    EXPECT_EQ(read.at(4)->SerializeS(), nickname->SerializeS());
    // Filling adds to what is there and does not overwrite: key 4 is already present from the
    // first call.
    EXPECT_THROW(CollectionSerializer::FillIDictionaryFromXML(root, read, false, true), std::invalid_argument);

    CollectionSerializer::DictionaryTypes types;
    // Without a target container the types come from the XML. The value is declared as
    // System.Object, yet the object stored is still a Nickname.
    EXPECT_EQ(CollectionSerializer::GetIDictionaryFromXML(root, types)->Get(4).As<std::shared_ptr<Nickname>>()->Text,
              "Zoé");
    EXPECT_EQ(types.Value->FullName(), "System.Object");
}

TEST_F(XmlFormTest, ReportsWhatItCannotRead) {
    // A wrong element or missing type information gives null and a logged line, while an unusable
    // key type below throws.
    EXPECT_EQ(CollectionSerializer::HashtableFromXML(XmlNode::Parse("<Other/>")), nullptr);
    EXPECT_TRUE(Logged("XMLNode read as Hastable Other is invalid"));
    EXPECT_EQ(CollectionSerializer::GetIDictionaryFromXML(XmlNode::Parse("<IDictionary/>")), nullptr);
    EXPECT_TRUE(Logged("No type Configuration Found"));

    for (const char* type : {"Engine.GameObject", "System.Object"}) {
        const std::string text = fmt::format(R"(<Hashtable><Pair><Key Type="{}"/></Pair></Hashtable>)", type);
        EXPECT_THROW(CollectionSerializer::HashtableFromXML(XmlNode::Parse(text)), FormatError);
    }
    EXPECT_TRUE(Logged("CollectionSerializer::Unserialized - Engine.GameObject is unsupported"));
}

TEST_F(XmlFormTest, SurvivesEveryCutAndAnyDepth) {
    const std::string text = R"(<?pi x?><a b="&lt;é" c='d'><!-- e --><f/>g&#233;<![CDATA[<]]></a>)";
    // The text joins the pieces around the child: "g", character 233 and the CDATA content.
    EXPECT_EQ(XmlNode::Parse(text).Text, "gé<");
    // Stops one short of the full length, so the root is still open in each cut.
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_THROW(XmlNode::Parse(text.substr(0, length)), XmlError) << length;
    }
    std::string deep;
    // The first pass adds the opening tags and the second the closing ones. The text is well
    // formed, and its depth alone must be refused before recursion could use up the stack.
    for (const char* tag : {"<a>", "</a>"}) {
        for (int level = 0; level < 100000; ++level) {
            deep += tag;
        }
    }
    EXPECT_THROW(XmlNode::Parse(deep), FormatError);
}

}  // namespace
}  // namespace ZADidaz::Data
