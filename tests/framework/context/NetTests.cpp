#include <gmock/gmock.h>

#include "framework/context/net/NetData.h"
#include "framework/context/net/PlayerData.h"
#include "framework/data/Hashtable.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz::Net {
namespace {

using NetTest = Testing::BaseFixture;

TEST_F(NetTest, ThePingIsTheTruncatedMeanOfTheLastThreeSamples) {
    PlayerData player;
    int raised = 0;
    player.PingUpdated.Subscribe(nullptr, [&] { ++raised; });
    EXPECT_EQ(player.PingAsMilliseconds(), 30);
    EXPECT_FLOAT_EQ(player.PingAsSeconds(), 0.03f);
    EXPECT_FALSE(player.ReachLastPingCount());

    const std::vector<std::pair<int, int>> samples{{100, 100}, {50, 75}, {61, 70}, {10, 40}, {0, 24}, {-20, 4}};
    for (const auto& [sample, smoothed] : samples) {
        player.SetPing(sample);
        EXPECT_EQ(player.PingAsMilliseconds(), smoothed) << sample;
    }
    EXPECT_TRUE(player.ReachLastPingCount());

    player.ResetPing();
    EXPECT_EQ(player.PingAsMilliseconds(), 30);
    player.SetPing(80);
    EXPECT_EQ(player.PingAsMilliseconds(), 80);
    EXPECT_EQ(raised, 8);
}

TEST_F(NetTest, PlayerValuesLiveInTheTableUnderPlainIntKeys) {
    PlayerData fresh;
    EXPECT_EQ(fresh.Id(), -1);
    EXPECT_EQ(fresh.Get(std::int32_t{2}), Value(std::int32_t{-1}));
    EXPECT_EQ(fresh.CustomProperties()->Count(), 0);
    EXPECT_TRUE(fresh.ContainsKey(std::int32_t{6}));
    fresh.SetName("Mira");
    fresh.SetSkillPoint(12);
    fresh.SetPing(40);
    EXPECT_EQ(fresh.ToString(), "Mira(12 - 40)");

    const Hashtable received{{std::int32_t{3}, std::string("Ola")}, {std::int32_t{2}, std::int32_t{7}}};
    PlayerData copy(received);
    EXPECT_EQ(copy.Name(), "Ola");
    EXPECT_EQ(copy.Id(), 7);
    EXPECT_EQ(copy.Get(std::int32_t{3}).Kind(), Value::EKind::StringUtf16);
}

enum class ESample { Zero, One, Two };

TEST_F(NetTest, ABatchTravelsAsBytesAndDamagedBytesAreRefused) {
    NetData unnamed(std::nullopt);
    EXPECT_EQ(unnamed.Reference(), "Error");
    EXPECT_TRUE(Logged("NetData.Reference is invalid"));

    NetData batch("GameRef", ERPCMode::Server);
    batch.PushData(ESample::Two);
    batch.PushData(std::string("hello"));
    EXPECT_EQ(batch.Buffer()[0], Value(std::int32_t{2}));
    const ByteArray bytes = batch.Serialize();
    ArrayListPtr list;
    ASSERT_TRUE(NetData::ExtractListFromMessage("GameRef", bytes, list));
    EXPECT_EQ(*list, (ArrayList{std::int32_t{2}, std::string("hello")}));

    for (const ByteArray& damaged : {ByteArray(bytes.begin(), bytes.end() - 3), ByteArray{0xff, 0x01}, ByteArray{}}) {
        ClearLog();
        EXPECT_FALSE(NetData::ExtractListFromMessage("GameRef", damaged, list));
        EXPECT_FALSE(list);
        EXPECT_TRUE(Logged("NetData.ExtractListFromMessage - error detected in byte buffer: GameRef"));
    }

    ClearLog();
    EXPECT_TRUE(NetData::ExtractListFromMessage("GameRef", NetData("GameRef").Serialize(), list));
    EXPECT_TRUE(list->empty());
    EXPECT_TRUE(Logged("a message without body was received as: GameRef"));
}

}  // namespace
}  // namespace ZADidaz::Net
