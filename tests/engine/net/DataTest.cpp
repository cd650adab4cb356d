/*
 * Pins the byte layout that DataWriter produces by comparing it as hex, and checks that DataReader
 * gives the same values back and refuses to run past its input. WriteRecord is tested on top of
 * that, with a small described struct.
 */
#include <gmock/gmock.h>

#include "engine/core/reflection/TypeOf.h"
#include "engine/core/text/Strings.h"
#include "engine/net/data/DataReader.h"
#include "engine/net/data/RecordWriter.h"

namespace Engine {
namespace {

struct WireRecord {
    static void Describe(TypeBuilder<WireRecord>& type) {
        type.Field("flag", &WireRecord::flag).Field("name", &WireRecord::name).Field("scores", &WireRecord::scores);
    }

    bool flag = true;
    std::string name = "A";
    std::vector<std::int16_t> scores{1, -2};
};

TEST(NetData, ValuesAreLittleEndianAndReadBack) {
    DataWriter writer(2);
    writer.WriteInt16(-2);
    writer.WriteInt32(12345);
    writer.WriteInt64(0x0102030405060708);
    writer.WriteFloat(0.25f);
    writer.WriteText("é");
    // The text's length prefix is 2 because it counts UTF-8 bytes (c3 a9), not characters. 12345
    // is 0x3039, hence 39300000.
    EXPECT_EQ(Strings::ToHex(writer.Bytes()), "feff3930000008070605040302010000803e02000000c3a9");

    DataReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadInt32(), 12345);
    EXPECT_EQ(reader.ReadInt64(), 0x0102030405060708);
    EXPECT_EQ(reader.ReadFloat(), 0.25f);
    EXPECT_EQ(reader.PeekText(), "é");
    EXPECT_EQ(reader.ReadText(), "é");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(NetData, ACountCanBeFilledInAfterwards) {
    DataWriter writer;
    writer.WriteByte(0);
    writer.WriteUInt16(0xBBAA);
    // SetPosition returns the position it leaves, here 3, so the writer can go back there after
    // overwriting the first byte.
    const std::size_t end = writer.SetPosition(0);
    writer.WriteByte(2);
    writer.SetPosition(end);
    EXPECT_EQ(Strings::ToHex(writer.Bytes()), "02aabb");
}

TEST(NetData, NothingIsReadPastTheEnd) {
    for (const char* text : {"", "010000", "0200000041", "ffffff7f41"}) {
        DataReader reader(*Strings::FromHex(text));
        EXPECT_THROW(reader.ReadText(), DataError) << text;
        // A failed read takes nothing, not even a length that was complete: 02000000 asks for two
        // bytes, finds one, and the position is back at 0.
        EXPECT_EQ(reader.Position(), 0u);
    }
    DataReader negative(*Strings::FromHex("ffffffff07"));
    EXPECT_EQ(negative.ReadText(), "");
    // Adding this count to the position 4 would wrap round to 3, so a plain sum cannot serve as
    // the bounds check.
    EXPECT_THROW(negative.ReadBytes(static_cast<std::size_t>(-1)), DataError);
    EXPECT_EQ(negative.ReadByte(), 7);
}

TEST(NetData, ADescribedRecordIsWrittenFieldByField) {
    const WireRecord record;
    DataWriter writer;
    WriteRecord(writer, TypeOf<WireRecord>(), &record);
    // Reads as flag 01, name 01000000 41, then scores with the count 02000000 and the values 0100
    // and feff.
    EXPECT_EQ(Strings::ToHex(writer.Bytes()), "010100000041020000000100feff");
}

}  // namespace
}  // namespace Engine
