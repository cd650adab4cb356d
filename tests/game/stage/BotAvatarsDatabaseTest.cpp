/*
 * Checks how a bot database finds, loads and releases avatars that it knows only by reference. The
 * fixture lists three references in a fixed order and the tests rely on those positions. Loads
 * answer through a callback or a result holder and complete only when frames are stepped, while
 * GetByID returns its bot at once. A loaded bot keeps an asset operation open until it is
 * released, which the later tests follow through the count of open operations.
 */
#include "game/stage/bots/BotAvatarsDatabase.h"

#include <gmock/gmock.h>

#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using Engine::AssetStatus;

class BotAvatarsDatabaseTest : public Testing::EngineFixture {
protected:
    BotAvatarsDatabaseTest() {
        AddContent("Bots/Bot7.yaml", "type: Quorvel.BotAvatar\nID: 7\nAvatarSavedData:\n  genre: 1\n");
        AddContent("Bots/Bot12.yaml", "type: Quorvel.BotAvatar\nID: 12\n");
        database = Engine::DataAsset::CreateInstance<BotAvatarsDatabase>();
        database->references.push_back({7, Engine::AssetReference("Bots/Bot7")});
        database->references.push_back({12, Engine::AssetReference("Bots/Bot12")});
        // Listed under an ID, but its file does not exist: index 2 is in range and its load still
        // fails.
        database->references.push_back({40, Engine::AssetReference("Bots/Missing")});
        // Comes after the list is filled, so that lookups by ID cover all three entries.
        database->InitQv();
    }

    Engine::Ref<BotAvatarsDatabase> database;
};

TEST_F(BotAvatarsDatabaseTest, FindsBotsByTheExactDecimalTextOfTheirId) {
    EXPECT_TRUE(database->ContainsID("7"));
    // Read as a number, "007" and " 7" would both be 7; the lookup compares text, so neither
    // matches.
    EXPECT_FALSE(database->ContainsID("007"));
    EXPECT_FALSE(database->ContainsID(" 7"));
    int position = -1;
    EXPECT_TRUE(database->TryGetIndex("12", position));
    EXPECT_EQ(position, 1);

    EXPECT_FALSE(database->GetByID("007"));
    EXPECT_FALSE(database->GetByIndex(-1));
    // With three entries the last index is 2. GetByIndex answers null outside the range, whereas
    // LoadByIndex throws.
    EXPECT_FALSE(database->GetByIndex(3));
    const Engine::Ref<BotAvatar> bot = database->GetByID("7");
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->ID, 7);
    EXPECT_EQ(bot->AvatarSavedData.genre, 1);
}

TEST_F(BotAvatarsDatabaseTest, TwoBotsWithOneIdCannotBeIndexed) {
    database->references.push_back({12, Engine::AssetReference("Bots/Bot12")});
    EXPECT_THROW(database->InitIndexer(), std::invalid_argument);
}

TEST_F(BotAvatarsDatabaseTest, ASecondLoadAnswersAtOnceFromTheFirst) {
    std::vector<BotAvatarLoadResult> answers;
    const auto record = [&answers](const BotAvatarLoadResult& result) { answers.push_back(result); };
    database->LoadByID("7", record);
    database->LoadByID("7", record);
    // The one answer belongs to the second call, which finds the load still running and gets
    // status None at once. The first call's handler is still waiting.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Status, AssetStatus::None);
    EXPECT_FALSE(answers[0].BotAvatar);

    Step(1);
    // Two answers, not three: finishing the load calls the first handler only, and the second
    // caller is not told again.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].Status, AssetStatus::Succeeded);
    ASSERT_TRUE(answers[1].BotAvatar);
    EXPECT_EQ(answers[1].BotAvatar->ID, 7);

    database->LoadByID("7", record);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2].Status, AssetStatus::Succeeded);
    // The same object as before, so the finished load is shared and not repeated.
    EXPECT_EQ(answers[2].BotAvatar.Get(), answers[1].BotAvatar.Get());

    // An unknown ID fails at once through the handler, without a frame, while an index out of
    // range throws.
    database->LoadByID("8", record);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[3].Status, AssetStatus::Failed);
    EXPECT_THROW(database->LoadByIndex(3, record), std::out_of_range);
}

TEST_F(BotAvatarsDatabaseTest, RoutineLoadsLeaveTheirAnswerInTheHolder) {
    auto unknown = std::make_shared<BotAvatarLoadResultReference>();
    Engine::Routines::Start(nullptr, database->LoadByID("99", unknown));
    EXPECT_EQ(unknown->Result.Status, AssetStatus::Failed);

    auto loaded = std::make_shared<BotAvatarLoadResultReference>();
    Engine::Routines::Start(nullptr, database->LoadByID("12", loaded));
    // The holder stays at None while the load runs, so None means "no answer yet" and not a
    // failure.
    EXPECT_EQ(loaded->Result.Status, AssetStatus::None);
    Step(2);
    EXPECT_EQ(loaded->Result.Status, AssetStatus::Succeeded);
    ASSERT_TRUE(loaded->Result.BotAvatar);
    EXPECT_EQ(loaded->Result.BotAvatar->ID, 12);

    AllowErrors("Missing");
    auto missing = std::make_shared<BotAvatarLoadResultReference>();
    Engine::Routines::Start(nullptr, database->LoadByIndex(2, missing));
    Step(2);
    EXPECT_EQ(missing->Result.Status, AssetStatus::Failed);
    EXPECT_FALSE(missing->Result.BotAvatar);
}

TEST_F(BotAvatarsDatabaseTest, ReleasingEndsTheLoadAndIgnoresBotsThatWereNotLoaded) {
    const std::size_t open = Engine::AssetOperation::OpenCount();
    // The ID 12 is known but was never loaded; its release must leave the count alone, as must the
    // unknown ID and the two bad indices.
    database->ReleaseByID("12");
    database->ReleaseByID("nobody");
    database->ReleaseByIndex(-1);
    database->ReleaseByIndex(3);
    EXPECT_EQ(Engine::AssetOperation::OpenCount(), open);

    ASSERT_TRUE(database->GetByID("7"));
    EXPECT_EQ(Engine::AssetOperation::OpenCount(), open + 1);
    database->ReleaseByID("7");
    EXPECT_EQ(Engine::AssetOperation::OpenCount(), open);
    // The reference lets go of the operation as well, so the count did not fall merely by closing
    // it.
    EXPECT_FALSE(database->references[0].asset.Operation());
}

TEST_F(BotAvatarsDatabaseTest, ALoadThatNeverCompletesKeepsNeitherItselfNorItsHandlerAlive) {
    auto handler = std::make_shared<int>(0);
    database->LoadByID("7", [handler](const BotAvatarLoadResult&) { ++*handler; });
    // Weak, so that the test itself does not keep the operation alive.
    const std::weak_ptr<Engine::AssetOperation> operation = database->references[0].asset.Operation();
    const std::weak_ptr<int> held = handler;
    // From here on the handler stored with the load has the only strong reference to the number.
    handler.reset();
    ASSERT_FALSE(operation.expired());
    // No frame has been stepped since LoadByID, so this releases a load that is still running.
    database->ReleaseByID("7");

    // The frame that would have completed the load never comes.
    Restart();
    EXPECT_TRUE(operation.expired());
    EXPECT_TRUE(held.expired());
}

}  // namespace
}  // namespace Quorvel
