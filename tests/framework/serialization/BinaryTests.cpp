/*
 * Pins the exact bytes of two binary formats and the order in which BatchingList hands numbers
 * back. BinarySerializer writes compact values without any tag, while TypedBinarySerializer can
 * put a tag byte in front to name the kind. Readers take a buffer and an index that they move
 * forward, so consecutive reads continue where the last one stopped. Cut or false input has to end
 * in an exception or an error flag, without a read past the end.
 */
#include <cmath>

#include "engine/core/math/QuaternionMath.h"
#include "engine/core/text/Strings.h"
#include "framework/data/Errors.h"
#include "framework/serialization/BatchingList.h"
#include "framework/serialization/TypedBinarySerializer.h"
#include "tests/framework/data/DataTest.h"

namespace ZADidaz::Data {
namespace {

using BinarySerializerTest = Testing::BaseFixture;
using TypedBinaryTest = Testing::BaseFixture;
using BatchingListTest = Testing::BaseFixture;

ByteArray Hex(std::string_view digits) {
    return Engine::Strings::FromHex(Engine::Strings::Replace(digits, " ", "")).value();
}

// Checks the written bytes, the value read back and that the index ends exactly behind them. Then
// each shorter prefix, the empty one included, must throw instead of giving a partial value.
template <typename T>
void ExpectBinaryForm(T value, std::string_view digits) {
    const ByteArray bytes = Hex(digits);
    EXPECT_EQ(BinarySerializer::SerializeB(value), bytes) << digits;
    int index = 0;
    EXPECT_EQ(BinarySerializer::Read<T>(bytes, index), value) << digits;
    EXPECT_EQ(index, std::ssize(bytes));
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        index = 0;
        EXPECT_THROW(BinarySerializer::Read<T>(ByteView(bytes).first(length), index), std::out_of_range) << digits;
    }
}

// A type that brings its own form, here one packed int, to test reading and writing through a
// shared pointer.
struct BinaryScore : IBinarySerializer {
    ByteArray SerializeB() const override { return BinarySerializer::SerializeB(Points); }
    void UnSerializeB(ByteView buffer, int& index) override { BinarySerializer::UnSerializeB(buffer, index, Points); }

    int Points = 0;
};

TEST_F(BinarySerializerTest, PacksEachKind) {
    // The top two bits of the first byte give the length of a packed integer. 63 fits in one byte,
    // 64 becomes 40 40 with 14 bits of value, and 16384 becomes 80 00 40 00 with 30 bits. From
    // 1073741824 on, a C0 byte is followed by all 32 bits. A negative number such as -2 is widened
    // to 32 bits and so takes five bytes.
    ExpectBinaryForm(63u, "3F");
    ExpectBinaryForm(64u, "40 40");
    ExpectBinaryForm(16383, "7F FF");
    ExpectBinaryForm(16384, "80 00 40 00");
    ExpectBinaryForm(1073741823, "BF FF FF FF");
    ExpectBinaryForm(1073741824, "C0 40 00 00 00");
    ExpectBinaryForm(std::int16_t{-2}, "C0 FF FF FF FE");
    ExpectBinaryForm(std::uint16_t{65535}, "80 00 FF FF");
    ExpectBinaryForm(std::uint8_t{200}, "C8");
    // A 64-bit number is packed as two halves, the high one first: 1 and 2.
    ExpectBinaryForm(std::int64_t{0x100000002}, "01 02");
    ExpectBinaryForm(true, "01");
    ExpectBinaryForm(1.0, "00 00 00 00 00 00 F0 3F");
    ExpectBinaryForm(std::string("é"), "02 C3 A9");
    ExpectBinaryForm(Engine::Vector2(1, 2), "00 00 80 3F 00 00 00 40");
    ExpectBinaryForm(Engine::LogLevel::Error, "02");

    const Engine::Quaternion turn = Engine::QuaternionMath::Euler(10, -20, 30);
    int index = 0;
    const auto read = BinarySerializer::Read<Engine::Quaternion>(BinarySerializer::SerializeB(turn), index);
    // Compared by the angle between the turns and with a tolerance, as a quaternion and its
    // negative are the same rotation.
    EXPECT_LT(Engine::QuaternionMath::Angle(turn, read), 0.1f);
}

TEST_F(BinarySerializerTest, DynamicFormsTakeOnlySomeKinds) {
    EXPECT_THROW(BinarySerializer::SerializeB(Value(std::uint16_t{1})), NotImplementedError);
    EXPECT_THROW(BinarySerializer::SerializeB(Context::Const::EType::Key), InvalidCastError);

    const ByteArray bytes = Hex("07 08");
    int index = 0;
    // The int held here is of no kind that the dynamic read accepts. It is logged and the index
    // does not move, so the score below still gets the first byte, 7.
    Value number = 0;
    BinarySerializer::UnSerializeB(bytes, index, number);
    EXPECT_TRUE(Logged("Serializer::Unserialized (object) - System.Int32 is undefined"));

    Value score = std::make_shared<BinaryScore>();
    BinarySerializer::UnSerializeB(bytes, index, score);
    EXPECT_EQ(BinarySerializer::SerializeB(score), Hex("07"));
    EXPECT_EQ(BinarySerializer::Read<std::shared_ptr<BinaryScore>>(bytes, index)->Points, 8);
}

TEST_F(TypedBinaryTest, TagsEachKind) {
    // Each value comes with its tagged and its untagged bytes. Tagged -1 is 00 and four full
    // bytes, untagged it is packed. Only the outermost tag is dropped: the untagged table still
    // writes 05 before its key, 06 before its value, and a tag for each of them.
    const std::tuple<Value, const char*, const char*> cases[] = {
        {-1, "00 FF FF FF FF", "C0 FF FF FF FF"},
        {std::int16_t{-2}, "0A FF FE", "FF FE"},
        {5u, "10 00 00 00 05", "05"},
        {1.0f, "01 00 00 80 3F", "00 00 80 3F"},
        {"a", "02 00 00 00 00 01 61", "01 61"},
        {StringUtf16("é"), "0F 00 00 00 00 02 E9 00", "02 E9 00"},
        {ByteArray{1, 200}, "0C 02 01 C8", "02 01 C8"},
        {IntArray{1, -1}, "0D 02 01 C0 FF FF FF FF", "02 01 C0 FF FF FF FF"},
        {MakeArrayList({1}), "04 00 00 00 00 01 00 00 00 00 01", "01 00 00 00 00 01"},
        {MakeHashtable({{"a", std::uint8_t{7}}}), "03 00 00 00 00 01 05 02 00 00 00 00 01 61 06 09 07",
         "01 05 02 00 00 00 00 01 61 06 09 07"},
    };
    for (const auto& [value, typed, untyped] : cases) {
        EXPECT_EQ(TypedBinarySerializer::ToBinary(value), Hex(typed)) << typed;
        EXPECT_EQ(TypedBinarySerializer::ToBinary(value, false), Hex(untyped)) << untyped;
        int index = 0;
        // Starts as true, so the check below proves that a good parse clears it.
        bool error = true;
        EXPECT_TRUE(SameContent(TypedBinarySerializer::ParseBinary(Hex(typed), index, error), value)) << typed;
        EXPECT_FALSE(error);
    }
    // A plain string is written as ASCII, so é turns into a question mark (3F). StringUtf16 keeps
    // it, as the table above shows.
    EXPECT_EQ(TypedBinarySerializer::ToBinary("é", false), Hex("01 3F"));
    // An entry with a null value is left out of a table, which then counts 0, whereas a null in a
    // list throws.
    EXPECT_EQ(TypedBinarySerializer::ToBinary(MakeHashtable({{"a", nullptr}}), false), Hex("00"));
    EXPECT_THROW(TypedBinarySerializer::ToBinary(3000000000u), std::overflow_error);
    EXPECT_THROW(TypedBinarySerializer::ToBinary(MakeArrayList({nullptr})), NullValueError);
    EXPECT_EQ(TypedBinarySerializer::FromBinaryString(TypedBinarySerializer::ToBinaryString(Hex("FF00"))), Hex("FF00"));
    EXPECT_THROW(TypedBinarySerializer::FromBinaryString("*"), FormatError);
    EXPECT_EQ(Value(StringUtf16("a")), Value(StringUtf16("a")));
    EXPECT_EQ(Value(StringUtf16("a")), "a");
    // Length counts UTF-16 units: one for é and two for the emoji.
    EXPECT_EQ(StringUtf16("é😀").Length(), 3);
    EXPECT_EQ(StringUtf16::Empty().Length(), 0);
}

TEST_F(TypedBinaryTest, ReportsWrongTags) {
    bool error = false;
    const auto parseTable = [&](std::string_view digits) {
        int index = 0;
        return TypedBinarySerializer::ParseBinaryHashtable(Hex(digits), false, index, error)->Count();
    };
    EXPECT_TRUE(parseTable("") == 0 && !error);
    // The count promises two entries. The first is read and kept, then 63 (99) stands where the
    // key marker 05 belongs.
    EXPECT_TRUE(parseTable("02 05 09 01 06 09 01 63") == 1 && error);
    EXPECT_TRUE(Logged("Can't parse binary: key type was expected (got 99)"));
    EXPECT_TRUE(parseTable("02 05 09 01 06 09 01 05 11") == 0 && error);
    EXPECT_TRUE(Logged("Unexpected type Count"));

    EXPECT_EQ(TypedBinarySerializer::ParseBinary(TypedBinarySerializer::ToBinary(MakeArrayList({true}))), nullptr);
    EXPECT_TRUE(Logged("object.ToBinary() - Unknown type: True - System.Boolean"));
    EXPECT_TRUE(Logged("Binary file error: base type is not Hashtable but ArrayList"));

    int index = 0;
    std::string text = "old";
    TypedBinarySerializer::ParseBinaryTemplated(Hex("01 02 61 62"), true, index, error, text);
    EXPECT_TRUE(error && text.empty() && Logged("string type was expected (got Float)"));
    // Continues from the index the failed call left just behind the tag, so it reads length 2 and
    // then "ab".
    TypedBinarySerializer::ParseBinaryTemplated(Hex("01 02 61 62"), false, index, error, text);
    EXPECT_TRUE(!error && text == "ab");
    bool unhandled = true;
    // The index is already beyond this one-byte buffer, so a kind that is not handled must be
    // refused before anything is read.
    TypedBinarySerializer::ParseBinaryTemplated(Hex("01"), true, index, error, unhandled);
    EXPECT_TRUE(error && !unhandled && Logged("ParseBinaryTemplated: unhandled type System.Boolean"));
}

TEST_F(TypedBinaryTest, SurvivesEveryCutFalseLengthsAndAnyDepth) {
    const ByteArray bytes = TypedBinarySerializer::ToBinary(MakeHashtable(
        {{"a", MakeArrayList({1.5, Engine::Vector3(1), FloatArray{1, 2}})}, {StringUtf16("é"), IntArray{70000}}}));
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        // A copy of exactly this length, so that a memory checker would notice a read beyond the
        // cut.
        const ByteArray cut(bytes.data(), bytes.data() + length);
        EXPECT_THROW(TypedBinarySerializer::ParseBinary(cut), std::out_of_range) << length;
    }
    // Lengths that the buffer cannot back. 7F FF FF FF is the largest int and fails for lack of
    // bytes, while 80 00 00 00 does not fit an int at all.
    EXPECT_THROW(TypedBinarySerializer::ParseBinary(Hex("0E C0 7F FF FF FF")), std::out_of_range);
    EXPECT_THROW(TypedBinarySerializer::ParseBinary(Hex("0E C0 80 00 00 00")), std::overflow_error);
    EXPECT_THROW(TypedBinarySerializer::ParseBinary(Hex("02 00 FF FF FF FF")), std::out_of_range);

    ByteArray deep;
    for (int level = 0; level < 100000; ++level) {
        // One list holding one element, which is the next such list. A reader that recursed
        // without a limit would run out of stack.
        deep.insert(deep.end(), {4, 0, 0, 0, 0, 1});
    }
    int index = 0;
    bool error = false;
    EXPECT_TRUE(TypedBinarySerializer::ParseBinaryArrayList(deep, index, error)->empty() && error);
}

TEST_F(BatchingListTest, HandsNumbersBackInOrder) {
    BatchingList sender;
    for (const Value& number : ArrayList{5, Engine::Vector3(1, 2, 3), 1.5f}) {
        // Add() returns null for a number it took, and hands back a value it cannot batch, such as
        // the bool below.
        EXPECT_TRUE(sender.Add(number).IsNull());
    }
    EXPECT_EQ(sender.Add(true), true);

    BatchingList receiver;
    receiver.SetIntBuffer(sender.IntBuffer());
    receiver.SetFloatBuffer(sender.FloatBuffer());
    bool error = true;
    EXPECT_TRUE(receiver.GetVector3(error) == Engine::Vector3(1, 2, 3) && !error);
    // Three of the four floats are used up, so a Vector2 does not fit. The failed read takes
    // nothing, and the last float is still there for GetFloat().
    EXPECT_TRUE(receiver.GetVector2(error) == Engine::Vector2(0) && error);
    EXPECT_TRUE(Logged("BatchingList.GetVector2: not enough floats in buffer - 4 - 3"));
    EXPECT_EQ(receiver.GetFloat(error), 1.5f);
    EXPECT_TRUE(std::isnan(receiver.GetFloat(error)));
    EXPECT_EQ(receiver.GetInteger(error), 5);
    EXPECT_TRUE(receiver.GetInteger(error) == 0 && error);
}

}  // namespace
}  // namespace ZADidaz::Data
