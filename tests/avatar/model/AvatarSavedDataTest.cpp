/*
 * Checks that a look survives its byte form between peers and its JSON form in the save, and that
 * a catalogue can repair and release the ids it holds. The wire tests take bytes from Encode or a
 * hand-filled DataWriter and pass them through a DataReader to Deserialize. Expected sizes are
 * written out as sums, so a change of layout shows as a wrong count. The catalogue tests rely on
 * SmallCatalogue, whose separate number ranges make each default recognisable.
 */
#include <gmock/gmock.h>

#include <map>

#include "avatar/model/AvatarData.h"
#include "avatar/model/ICustoCatalogue.h"
#include "engine/core/reflection/Json.h"

namespace Quorvel {
namespace {

std::vector<std::uint8_t> Encode(const auto& value) {
    Engine::DataWriter writer;
    value.Serialize(writer);
    return writer.CopyBytes();
}

/// A catalogue that knows ids 100 to 199, with defaults for the first four blend-shape and accessory types.
class SmallCatalogue : public ICustoCatalogue {
public:
    bool Contains(std::int32_t id) const override { return id >= 100 && id < 200; }
    std::optional<std::int32_t> BlendshapeDefault(std::size_t type) const override {
        return type < 4 ? std::optional<std::int32_t>(110 + static_cast<std::int32_t>(type)) : std::nullopt;
    }
    std::optional<std::int32_t> AccessoryDefault(std::size_t type) const override {
        return type < 4 ? std::optional<std::int32_t>(150 + static_cast<std::int32_t>(type)) : std::nullopt;
    }
    std::int32_t TitleDefault() const override { return 190; }
    bool ReleaseCustoByID(std::int32_t id, bool releaseEquipped) override {
        released.push_back({id, releaseEquipped});
        return true;
    }

    std::vector<std::pair<std::int32_t, bool>> released;
};

// Sets one entry in each id list, among them accessory slot 17, the last of 18. The title and list
// ids set here lie between 100 and 199, so SmallCatalogue knows them. Each call makes its own
// colour object.
AvatarSavedData SampleLook() {
    AvatarSavedData look(5);
    look.genre = 1;
    look.titleID = 120;
    look.blendshapeIDs[2] = 101;
    look.accessoryIDs[17] = 130;
    look.chromaIDs[3] = 140;
    look.colors.push_back(std::make_shared<TypedColor>(AccessoryType::Hairs, 1, 7, Engine::Color(0.5f, 0.25f, 1, 1)));
    return look;
}

TEST(AvatarSavedData, GoesOverTheWireWithoutIdAndTitle) {
    // The genre takes 4 bytes, the blend shapes 4 + 6 * 4, accessories and chromas 4 + 18 * 4
    // each, and the count of colours 4: 4 + 28 + 76 + 76 + 4 = 188.
    EXPECT_EQ(Encode(AvatarSavedData()).size(), 188u);

    const AvatarSavedData look = SampleLook();
    const std::vector<std::uint8_t> bytes = Encode(look);
    // The colour adds 1 byte for its type, 4 each for sub-colour index, value and channel count,
    // and 16 for four channels: 29.
    EXPECT_EQ(bytes.size(), 188u + 29u);
    Engine::DataReader reader(bytes);
    AvatarSavedData received;
    received.Deserialize(reader);

    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(received.id, 0);
    EXPECT_EQ(received.titleID, 0);
    EXPECT_EQ(received.genre, 1);
    EXPECT_EQ(received.blendshapeIDs, look.blendshapeIDs);
    EXPECT_EQ(received.accessoryIDs, look.accessoryIDs);
    EXPECT_EQ(received.chromaIDs, look.chromaIDs);
    ASSERT_EQ(received.colors.size(), 1u);
    EXPECT_EQ(received.colors[0]->type, AccessoryType::Hairs);
    EXPECT_EQ(received.colors[0]->color, look.colors[0]->color);
}

// List lengths come from the sender, not from the receiver's 6 or 18 slots, so code that indexes a
// received look by type has to check the size first.
TEST(AvatarSavedData, TakesThePeersCounts) {
    Engine::DataWriter writer;
    writer.WriteInt32(0);
    // Four counted lists follow the genre. The first fills blendshapeIDs and the third chromaIDs;
    // the two empty ones stand for the colours and accessoryIDs.
    for (const std::vector<std::int32_t>& ids :
         {std::vector{1, 2, 3}, std::vector<std::int32_t>{}, std::vector{9}, std::vector<std::int32_t>{}}) {
        writer.WriteInt32(static_cast<std::int32_t>(ids.size()));
        for (const std::int32_t id : ids) {
            writer.WriteInt32(id);
        }
    }
    Engine::DataReader reader(writer.CopyBytes());
    AvatarSavedData received;
    received.Deserialize(reader);

    EXPECT_EQ(received.blendshapeIDs, (std::vector{1, 2, 3}));
    EXPECT_EQ(received.chromaIDs, std::vector{9});
    EXPECT_TRUE(received.accessoryIDs.empty());
}

TEST(AvatarSavedData, ReadsBackColoursWithoutChannels) {
    // Four colours without channels and no lists after them: the colours' count is no more than their bytes hold.
    AvatarSavedData look;
    // With these lists empty, just two 4-byte counts follow the colours. Four colours of 13 bytes
    // make 52 + 8 = 60 bytes, so a check that reckoned with 29 bytes a colour, 116 in all, would
    // refuse valid data.
    look.chromaIDs.clear();
    look.accessoryIDs.clear();
    for (int index = 0; index < 4; ++index) {
        look.colors.push_back(std::make_shared<TypedColor>());
        look.colors.back()->color.clear();
    }
    Engine::DataReader reader(Encode(look));
    AvatarSavedData received;
    received.Deserialize(reader);
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_EQ(received.colors.size(), 4u);
    EXPECT_TRUE(received.colors[3]->color.empty());
}

TEST(AvatarSavedData, RefusesBadWireDataAndKeepsItsLook) {
    const std::vector<std::uint8_t> whole = Encode(SampleLook());
    // Cuts the 217 bytes at every length from 0 to 216. A failed read must leave the old look
    // whole, so partly read values may not show in its fields.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Engine::DataReader reader{std::span<const std::uint8_t>(whole).first(length)};
        AvatarSavedData kept = SampleLook();
        EXPECT_THROW(kept.Deserialize(reader), Engine::DataError) << length;
        EXPECT_EQ(kept.colors.size(), 1u);
        EXPECT_EQ(kept.blendshapeIDs[2], 101);
    }
    // No bytes follow the count, so both a negative one and one that asks for 4 GiB of ids have to
    // be refused.
    for (const std::int32_t count : {-1, 1 << 30}) {
        Engine::DataWriter writer;
        writer.WriteInt32(0);
        writer.WriteInt32(count);
        Engine::DataReader reader(writer.CopyBytes());
        AvatarSavedData received;
        EXPECT_THROW(received.Deserialize(reader), Engine::DataError) << count;
        EXPECT_EQ(received.blendshapeIDs.size(), 6u);
    }
}

TEST(AvatarData, CarriesTheLookAfterItsLength) {
    AvatarData withLook{"abc", std::make_shared<AvatarSavedData>()};
    const std::vector<std::uint8_t> bytes = Encode(withLook);
    // The id takes 4 + 3 bytes and the length of the look 4 more, so the look starts at byte 11:
    // 11 + 188 = 199. Numbers go low byte first, which puts 3 in byte 0 and 188 in byte 7.
    ASSERT_EQ(bytes.size(), 199u);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[7], 188);
    EXPECT_EQ(Encode(AvatarData{"abc", nullptr}).size(), 11u);

    AvatarsData list;
    list.avatars = {withLook, AvatarData{"", nullptr}};
    Engine::DataReader reader(Encode(list));
    AvatarsData received;
    received.Deserialize(reader);
    ASSERT_EQ(received.avatars.size(), 2u);
    EXPECT_EQ(received.avatars[0].playerId, "abc");
    EXPECT_TRUE(received.avatars[0].avatarData);
    EXPECT_FALSE(received.avatars[1].avatarData);

    std::vector<std::uint8_t> overstated = Encode(withLook);
    overstated[7] = 200;
    Engine::DataReader cut(overstated);
    AvatarData refused;
    EXPECT_THROW(refused.Deserialize(cut), Engine::DataError);
}

TEST(AvatarSavedData, RepairsUnknownIdsFromTheCatalogue) {
    SmallCatalogue catalogue;
    AvatarSavedData look = SampleLook();
    look.titleID = 7;
    look.accessoryIDs[3] = 999;
    look.accessoryIDs[10] = 999;
    look.chromaIDs[3] = 999;
    look.blendshapeIDs.push_back(999);

    // An unknown id is replaced where the catalogue has a default for its slot: accessory 3
    // becomes 150 + 3 = 153, while accessory 10 and blend shape 6 have none and keep 999. The
    // unknown chroma stays as well.
    look.ValidateIDs(catalogue);

    EXPECT_EQ(look.titleID, 190);
    EXPECT_EQ(look.accessoryIDs[3], 153);
    EXPECT_EQ(look.accessoryIDs[10], 999);
    EXPECT_EQ(look.chromaIDs[3], 999);
    EXPECT_EQ(look.blendshapeIDs[0], 110);
    EXPECT_EQ(look.blendshapeIDs[2], 101);
    EXPECT_EQ(look.blendshapeIDs[6], 999);
}

TEST(AvatarSavedData, ACopySharesItsColoursAndReleasesEveryId) {
    SmallCatalogue catalogue;
    const AvatarSavedData source = SampleLook();
    AvatarSavedData copy(9, source, catalogue);

    EXPECT_EQ(copy.id, 9);
    EXPECT_EQ(copy.accessoryIDs[17], 130);
    // The copy holds the same colour objects, so a change made through the source shows in it.
    source.colors[0]->value = 3;
    EXPECT_EQ(copy.colors[0]->value, 3);

    copy.ReleaseCustos(catalogue, true);
    // One call for each slot, whether SampleLook set it or not, and the title last.
    EXPECT_EQ(catalogue.released.size(), 6u + 18u + 18u + 1u);
    EXPECT_EQ(catalogue.released.back(), std::make_pair(copy.titleID, true));

    copy.Clear();
    EXPECT_TRUE(copy.colors.empty());
    EXPECT_EQ(copy.accessoryIDs[17], 130);
}

TEST(AvatarSavedData, SavesItsFieldsInOrderAndReadsShortColours) {
    const Engine::Node text = Engine::Json::ToNode(SampleLook());
    std::vector<std::string> keys;
    for (const auto& member : text.Members()) {
        keys.push_back(member.first);
    }
    EXPECT_THAT(keys,
                testing::ElementsAre("id", "genre", "blendshapeIDs", "accessoryIDs", "chromaIDs", "colors", "titleID"));
    EXPECT_EQ(Engine::Json::Write(text["colors"]),
              R"([{"Type":2,"SubColorIndex":1,"Value":7,"Color":[0.5,0.25,1.0,1.0]}])");

    // Missing channels read as 0, alpha included, so a short colour comes back fully transparent,
    // not opaque.
    const auto shortColor = Engine::Json::FromJson<TypedColor>(R"({"Type":2,"Color":[0.5,0.75]})");
    EXPECT_EQ(shortColor.GetColor().g, 0.75f);
    EXPECT_EQ(shortColor.GetColor().b, 0.0f);
    EXPECT_EQ(shortColor.GetColor().a, 0.0f);
}

}  // namespace
}  // namespace Quorvel
