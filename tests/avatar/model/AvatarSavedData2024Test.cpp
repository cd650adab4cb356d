/*
 * Checks how a saved look is sent, stored and copied, without a manager or a body. Encode gives
 * the bytes of a value and SampleLook a filled-in look, which the tests read back, cut short,
 * clone or turn into JSON. The byte form leaves out id, name and title while the JSON form holds
 * them, and neither carries the preview.
 */
#include <gmock/gmock.h>

#include "avatar/model/zr2024/AvatarData.h"
#include "engine/core/reflection/Json.h"
#include "engine/graphics/textures/Texture2D.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel::ZR2024 {
namespace {

std::vector<std::uint8_t> Encode(const auto& value) {
    Engine::DataWriter writer;
    value.Serialize(writer);
    return writer.CopyBytes();
}

AvatarSavedData SampleLook() {
    AvatarSavedData look(4);
    look.SetName("Stage");
    look.genre = 1;
    look.titleId = 6;
    look.blendshapes[8] = 2;
    look.personalizationsIndexes[22] = 5;
    look.chromasIndexes[4] = 1;
    look.animationsIndexes[5] = 3;
    look.colors.push_back(std::make_shared<TypedColor>(AccessoryType::Hairs, 0, 2, 40, Engine::Color(1, 0, 0, 1)));
    return look;
}

class SavedLook2024 : public Testing::BaseFixture {};

TEST_F(SavedLook2024, GoesOverTheWireWithoutIdNameAndTitle) {
    // A default look takes 4 bytes for the genre, 4 + 23 * 4 = 96 for each of three lists, 4 for
    // the colour count of 0 and 4 + 6 * 4 = 28 for the animations: 4 + 288 + 4 + 28 = 324.
    EXPECT_EQ(Encode(AvatarSavedData()).size(), 324u);
    const AvatarSavedData look = SampleLook();
    const std::vector<std::uint8_t> bytes = Encode(look);
    // One colour adds a type byte, three 4-byte numbers, a 4-byte channel count and four 4-byte
    // channels: 1 + 12 + 4 + 16 = 33.
    EXPECT_EQ(bytes.size(), 324u + 33u);

    Engine::DataReader reader(bytes);
    AvatarSavedData received(11);
    received.Deserialize(reader);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(received.id, 11);
    EXPECT_EQ(received.Name(), "");
    EXPECT_EQ(received.titleId, 0);
    EXPECT_EQ(received.blendshapes, look.blendshapes);
    EXPECT_EQ(received.personalizationsIndexes, look.personalizationsIndexes);
    EXPECT_EQ(received.chromasIndexes, look.chromasIndexes);
    EXPECT_EQ(received.animationsIndexes, look.animationsIndexes);
    ASSERT_EQ(received.colors.size(), 1u);
    EXPECT_EQ(received.colors[0]->fadeValue, 40);
}

TEST_F(SavedLook2024, TakesThePeersCountsAndAnyTypeByte) {
    Engine::DataWriter writer;
    // Writes the fields by hand in wire order: genre, blend shapes, colours, then three empty
    // lists. The sent counts of 9 and 0 replace the default sizes of 23 and 6.
    writer.WriteInt32(0);
    writer.WriteInt32(9);
    for (int index = 0; index < 9; ++index) {
        writer.WriteInt32(index);
    }
    writer.WriteInt32(1);
    TypedColor(static_cast<AccessoryType>(200), 1, 2, 3, Engine::Color(0, 0, 1, 1)).Serialize(writer);
    for (int list = 0; list < 3; ++list) {
        writer.WriteInt32(0);
    }
    Engine::DataReader reader(writer.CopyBytes());
    AvatarSavedData received;
    received.Deserialize(reader);

    EXPECT_EQ(received.blendshapes.size(), 9u);
    EXPECT_EQ(static_cast<int>(received.colors.at(0)->type), 200);
    EXPECT_TRUE(received.animationsIndexes.empty());
}

TEST_F(SavedLook2024, ReadsBackColoursWithoutChannels) {
    AvatarSavedData look;
    look.chromasIndexes.clear();
    look.personalizationsIndexes.clear();
    look.animationsIndexes.clear();
    for (int index = 0; index < 4; ++index) {
        look.colors.push_back(std::make_shared<TypedColor>());
        // Without channels a colour takes 1 + 12 + 4 = 17 bytes, so four take 68, and the three
        // empty lists after them 12. A count check that reckoned 33 bytes a colour would want 132
        // where 80 are left and refuse a valid look.
        look.colors.back()->color.clear();
    }
    Engine::DataReader reader(Encode(look));
    AvatarSavedData received;
    received.Deserialize(reader);
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_EQ(received.colors.size(), 4u);
    EXPECT_TRUE(received.colors[3]->color.empty());
}

TEST_F(SavedLook2024, RefusesCutOrOverstatedDataAndKeepsItsLook) {
    const std::vector<std::uint8_t> whole = Encode(SampleLook());
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Engine::DataReader reader{std::span<const std::uint8_t>(whole).first(length)};
        AvatarSavedData kept = SampleLook();
        EXPECT_THROW(kept.Deserialize(reader), Engine::DataError) << length;
        EXPECT_EQ(kept.blendshapes.size(), 23u);
        EXPECT_EQ(kept.colors.size(), 1u);
    }
    Engine::DataWriter writer;
    writer.WriteInt32(1);
    writer.WriteText("abc");
    writer.WriteInt32(-5);
    Engine::DataReader reader(writer.CopyBytes());
    AvatarsData list;
    EXPECT_THROW(list.Deserialize(reader), Engine::DataError);
}

TEST_F(SavedLook2024, PairsALookWithItsPlayer) {
    // The text and the byte that tells whether a look follows take 11 bytes, and 11 + 324 = 335.
    // Without a look that byte is 0 and ends the data.
    EXPECT_EQ(Encode(AvatarData{"abc", std::make_shared<AvatarSavedData>()}).size(), 335u);
    const std::vector<std::uint8_t> empty = Encode(AvatarData{"abc", nullptr});
    EXPECT_EQ(empty.size(), 11u);
    EXPECT_EQ(empty.back(), 0);
}

TEST_F(SavedLook2024, AClonesSharesColoursButNotItsPreview) {
    AvatarSavedData source = SampleLook();
    AvatarSavedData blank(2);
    blank.Clone(source, false);
    EXPECT_EQ(blank.id, 2);
    EXPECT_EQ(blank.Name(), "Stage");
    // Has to come before the first GetAvatarPreview on the source, which makes the texture on
    // demand; it shows that cloning without the preview creates none.
    EXPECT_FALSE(source.avatarPreview.Exists());
    EXPECT_EQ(blank.GetAvatarPreview().Width(), 256);
    EXPECT_EQ(blank.GetAvatarPreview().GetPixel(10, 10).a, 0.0f);

    source.GetAvatarPreview().SetPixel(10, 10, Engine::Color(0, 1, 0, 1));
    source.GetAvatarPreview().Apply();
    AvatarSavedData copy;
    copy.Clone(source, true);
    EXPECT_EQ(copy.id, 4);
    EXPECT_NE(&copy.GetAvatarPreview(), &source.GetAvatarPreview());
    EXPECT_EQ(copy.GetAvatarPreview().GetPixel(10, 10).g, 1.0f);

    // The clone has its own list of the same colour objects: a change through source shows in
    // copy, but putting a new object into copy's list leaves source alone.
    source.colors[0]->value = 9;
    EXPECT_EQ(copy.colors[0]->value, 9);
    copy.colors[0] = std::make_shared<TypedColor>();
    EXPECT_EQ(source.colors[0]->value, 9);

    AvatarSavedData look(3);
    look.InitDefault(source, 8);
    EXPECT_EQ(look.id, 3);
    EXPECT_EQ(look.Name(), "Stage");
    EXPECT_EQ(look.titleId, 8);
    look.Clear();
    EXPECT_TRUE(look.colors.empty());
    EXPECT_EQ(look.genre, 1);
    EXPECT_EQ(look.blendshapes.size(), 23u);
}

TEST_F(SavedLook2024, SavesItsFieldsInOrderWithoutThePreview) {
    AvatarSavedData look = SampleLook();
    // Makes the preview first, so that its absence from the keys is not merely due to there being
    // no texture.
    look.GetAvatarPreview();
    const Engine::Node text = Engine::Json::ToNode(look);
    std::vector<std::string> keys;
    for (const auto& member : text.Members()) {
        keys.push_back(member.first);
    }
    EXPECT_THAT(keys, testing::ElementsAre("id", "name", "genre", "blendshapes", "colors", "chromasIndexes",
                                           "personalizationsIndexes", "animationsIndexes", "titleId"));
    EXPECT_EQ(Engine::Json::Write(text["colors"]),
              R"([{"Type":4,"SubColorIndex":0,"Value":2,"FadeValue":40,"Color":[1.0,0.0,0.0,1.0]}])");
}

}  // namespace
}  // namespace Quorvel::ZR2024
