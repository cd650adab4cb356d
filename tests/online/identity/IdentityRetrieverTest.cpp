#include <gtest/gtest.h>

#include <algorithm>

#include "app/services/ServicesManager.h"
#include "engine/core/object/Routine.h"
#include "engine/graphics/textures/Texture2D.h"
#include "online/identity/AvatarPreviewSource.h"
#include "online/identity/PlayfabIdentityRetriever.h"
#include "online/identity/zr2024/PlayfabIdentityRetriever.h"
#include "tests/online/identity/SignedInFixture.h"

namespace Quorvel {
namespace {

constexpr const char* c_Rival = "25R1VA000000000003";

/// Takes each queued picture on the next frame it is asked to.
class StepwisePreviews : public AvatarPreviewSource {
public:
    void SetPreviewLighting(bool on) override { lit = on; }
    void QueueScreenshot(const std::shared_ptr<AvatarSavedData>&, PictureHandler done) override {
        queued.push_back(std::move(done));
    }
    int QueueScreenshot2024(const std::shared_ptr<ZR2024::AvatarSavedData>&, PictureHandler done) override {
        queued.push_back(std::move(done));
        // The number is the queue's length after the push, so the first picture put into an empty
        // queue gets 1.
        return static_cast<int>(queued.size());
    }
    bool TryCancelScreenshot(int screenshot) override {
        // A cancel is only written down here; the handler stays queued, and TakeOne would still
        // call it.
        cancelled.push_back(screenshot);
        return true;
    }
    Engine::Ref<Engine::Texture2D> Placeholder() const override { return nullptr; }

    // Needs a queued picture: front() on an empty vector is undefined, so tests assert the queue's
    // size first. The handler leaves the queue before it is called, so it may queue another
    // picture itself. The picture is returned as well, so that a test can later see whether the
    // retriever destroyed it.
    Engine::Ref<Engine::Texture2D> TakeOne() {
        PictureHandler done = std::move(queued.front());
        queued.erase(queued.begin());
        const Engine::Ref<Engine::Texture2D> picture = Engine::Texture2D::Create(8, 8);
        done(picture);
        return picture;
    }

    bool lit = false;
    std::vector<PictureHandler> queued;
    std::vector<int> cancelled;
};

/// The 2025 retriever, one cache for the process.
class IdentityRetriever : public SignedInFixture {
protected:
    IdentityRetriever() : SignedInFixture(Engine::Edition::ZR2025) {}

    // The second half of a pair is the flag the retriever passed with the answer: true for one
    // that came through a request, false for one from the cache.
    std::vector<std::pair<AvatarIdentity, bool>> avatars;
    std::vector<std::pair<PreviewIdentity, bool>> previews;
    PlayfabIdentityRetriever::AvatarRetrievedEvent KeepAvatars() {
        // The callback keeps the fixture's address, so it may run only while the fixture lives.
        return
            [this](const AvatarIdentity& identity, bool fromRequest) { avatars.emplace_back(identity, fromRequest); };
    }
    PlayfabIdentityRetriever::PreviewRetrievedEvent KeepPreviews() {
        return
            [this](const PreviewIdentity& identity, bool fromRequest) { previews.emplace_back(identity, fromRequest); };
    }
};

TEST_F(IdentityRetriever, AsksTheBackendOnceForAPlayerAndNeverForTheOwnOne) {
    PlayfabIdentityRetriever::GetAvatarIdentity(c_Rival, KeepAvatars());
    // The answer comes from the backend in real time. The wait is asserted because the next lines
    // index the first entry.
    ASSERT_TRUE(WaitUntilReal([&] { return !avatars.empty(); }));
    EXPECT_TRUE(avatars[0].second);
    EXPECT_FALSE(avatars[0].first.Invalid);
    EXPECT_EQ(avatars[0].first.PlayfabID, c_Rival);
    EXPECT_FALSE(avatars[0].first.Bot);
    ASSERT_TRUE(avatars[0].first.DisplayName.has_value());
    EXPECT_FALSE(avatars[0].first.DisplayName->empty());
    EXPECT_EQ(IdentityRequests(), 1U);

    // From the cache, at once.
    PlayfabIdentityRetriever::GetAvatarIdentity(c_Rival, KeepAvatars());
    // No wait comes before this: a cached answer calls back before GetAvatarIdentity returns.
    ASSERT_EQ(avatars.size(), 2U);
    EXPECT_FALSE(avatars[1].second);
    EXPECT_EQ(avatars[1].first.DisplayName, avatars[0].first.DisplayName);
    EXPECT_EQ(IdentityRequests(), 1U);

    // The player's own id gets no answer: screens show the player from the local save.
    PlayfabIdentityRetriever::GetAvatarIdentity(Facade().PlayfabID(), KeepAvatars());
    // Steps on for a while so that a late answer would still be noticed; a count of two then means
    // that none came.
    Step(10);
    EXPECT_EQ(avatars.size(), 2U);
}

TEST_F(IdentityRetriever, AnErrorOrTheOfflineStateCachesNothing) {
    ExpectError("Error while getting player's avatar");
    AllowErrors("[PlayfabWrapper].HandleCommonError");
    AllowErrors("OnAnyAPICallFailure");
    // Spoils one answer: the request at the end of this test succeeds with no further command.
    standIns.Command("fail saveidentity 500");
    PlayfabIdentityRetriever::GetAvatarIdentity(c_Rival, KeepAvatars());
    ASSERT_TRUE(WaitUntilReal([&] { return !avatars.empty(); }));
    EXPECT_TRUE(avatars[0].first.Invalid);
    EXPECT_TRUE(avatars[0].second);

    QBGame::ServicesManager::Instance().SetConnectionState(QBGame::ServicesManager::ConnectionStates::Disconnected);
    PlayfabIdentityRetriever::GetAvatarIdentity(c_Rival, KeepAvatars());
    PlayfabIdentityRetriever::GetPreviewIdentity(c_Rival, KeepPreviews());
    // Offline, both calls answer before they return, but differently: the avatar comes as Invalid
    // with the flag true, the preview as not Invalid with the flag false.
    ASSERT_EQ(avatars.size(), 2U);
    EXPECT_TRUE(avatars[1].first.Invalid);
    EXPECT_TRUE(avatars[1].second);
    ASSERT_EQ(previews.size(), 1U);
    EXPECT_FALSE(previews[0].first.Invalid);
    EXPECT_FALSE(previews[0].second);
    EXPECT_EQ(IdentityRequests(), 0U) << "the spoilt answer is not journalled, and nothing more was asked";

    // Back online, the player is asked for again.
    QBGame::ServicesManager::Instance().SetConnectionState(QBGame::ServicesManager::ConnectionStates::Connected);
    PlayfabIdentityRetriever::GetAvatarIdentity(c_Rival, KeepAvatars());
    ASSERT_TRUE(WaitUntilReal([&] { return avatars.size() == 3U; }));
    EXPECT_FALSE(avatars[2].first.Invalid);
    // Had the failed or the offline answer been kept, the last call would have been served from
    // the cache and this count would still be 0.
    EXPECT_EQ(IdentityRequests(), 1U);
}

TEST_F(IdentityRetriever, RendersAPreviewOnceAndDropsARenderThatEndsAfterTheCacheWasCleared) {
    // Without a preview source no picture can be made.
    AllowErrors("No avatar preview source");
    PlayfabIdentityRetriever::GetPreviewIdentity(c_Rival, KeepPreviews());
    ASSERT_TRUE(WaitUntilReal([&] { return !previews.empty(); }));
    EXPECT_TRUE(previews[0].first.Invalid);
    // Emptied so that the indices and sizes below count from the first render with a source.
    previews.clear();

    auto source = std::make_shared<StepwisePreviews>();
    AvatarPreviewSource::Set(source);
    // The look is cached already, so the render starts at once.
    PlayfabIdentityRetriever::GetPreviewIdentity(c_Rival, KeepPreviews());
    ASSERT_EQ(source->queued.size(), 1U);
    // The light is on only while a render is pending: on once the picture is queued, off again
    // after TakeOne has run the handler.
    EXPECT_TRUE(source->lit);
    const Engine::Ref<Engine::Texture2D> picture = source->TakeOne();
    ASSERT_EQ(previews.size(), 1U);
    EXPECT_TRUE(previews[0].second);
    EXPECT_EQ(previews[0].first.Preview, picture);
    EXPECT_FALSE(source->lit);

    PlayfabIdentityRetriever::GetPreviewIdentity(c_Rival, KeepPreviews());
    ASSERT_EQ(previews.size(), 2U);
    // The finished picture is cached too: the flag is false, and nothing new is queued for a
    // render.
    EXPECT_FALSE(previews[1].second);
    EXPECT_TRUE(source->queued.empty());

    // Clearing destroys the picture; a render that ends later calls nobody.
    PlayfabIdentityRetriever::ClearCache();
    Step(1);
    // A Ref tests false once its object is destroyed, so this shows that the cache destroyed the
    // picture and did not merely forget it. The step before it lets the destruction take effect.
    EXPECT_FALSE(picture);
    PlayfabIdentityRetriever::GetPreviewIdentity(c_Rival, KeepPreviews());
    // The look was cleared along with the picture, so it must be fetched again before a render is
    // queued; hence a wait here and none at the first render.
    ASSERT_TRUE(WaitUntilReal([&] { return source->queued.size() == 1U; }));
    PlayfabIdentityRetriever::ClearCache();
    const Engine::Ref<Engine::Texture2D> late = source->TakeOne();
    Step(1);
    // Still the two answers from before the clearing. The late picture has no taker, so the
    // retriever has to destroy it itself.
    EXPECT_EQ(previews.size(), 2U);
    EXPECT_FALSE(late);
}

/// The 2024 retriever object of one screen.
class IdentityRetriever2024 : public SignedInFixture {
protected:
    using Retriever = ZR2024::PlayfabIdentityRetriever;

    IdentityRetriever2024() : SignedInFixture(Engine::Edition::ZR2024) {}

    // These callbacks carry no cache flag; the 2024 calls report it through their last argument
    // instead.
    Retriever::AvatarRetrievedEvent KeepAvatars() {
        return [this](const Retriever::AvatarIdentity& identity) { avatars.push_back(identity); };
    }
    Retriever::PreviewRetrievedEvent KeepPreviews() {
        return [this](const Retriever::PreviewIdentity& identity) { previews.push_back(identity); };
    }

    std::vector<Retriever::AvatarIdentity> avatars;
    std::vector<Retriever::PreviewIdentity> previews;
};

TEST_F(IdentityRetriever2024, AnswersFromItsCacheAtOnceAndCancelsTheLastRequest) {
    constexpr const char* rival = "24R1VA000000000003";
    constexpr const char* other = "24R1VA000000000004";
    auto source = std::make_shared<StepwisePreviews>();
    AvatarPreviewSource::Set(source);
    Retriever retriever;
    // Starts as the opposite of what is expected, so the check below proves that the call wrote
    // it.
    bool fromCache = true;
    const Retriever::AvatarIdentity first = retriever.GetPlayerAvatarIdentity(rival, KeepAvatars(), fromCache);
    EXPECT_FALSE(fromCache);
    // What is returned for an uncached player is provisional: not Invalid, but without an Avatar.
    // The real answer follows through the callback.
    EXPECT_FALSE(first.Invalid);
    EXPECT_FALSE(first.Avatar);
    ASSERT_TRUE(WaitUntilReal([&] { return !avatars.empty(); }));
    EXPECT_FALSE(avatars[0].Invalid);
    EXPECT_TRUE(avatars[0].Avatar);
    EXPECT_FALSE(avatars[0].DisplayName.empty());
    EXPECT_EQ(IdentityRequests(), 1U);

    const Retriever::AvatarIdentity cached = retriever.GetPlayerAvatarIdentity(rival, KeepAvatars(), fromCache);
    EXPECT_TRUE(fromCache);
    EXPECT_EQ(cached.DisplayName, avatars[0].DisplayName);
    // On a cache hit the return value is the answer and the callback is not run, so the count
    // stays at one.
    EXPECT_EQ(avatars.size(), 1U);

    // The stored answer is rendered for a preview without asking again.
    retriever.GetPlayerPreviewIdentity(rival, KeepPreviews(), fromCache);
    // True although no picture exists yet: the flag speaks of the stored look. The picture itself
    // arrives through the callback once it is rendered.
    EXPECT_TRUE(fromCache);
    ASSERT_EQ(source->queued.size(), 1U);
    const Engine::Ref<Engine::Texture2D> picture = source->TakeOne();
    ASSERT_EQ(previews.size(), 1U);
    EXPECT_EQ(previews[0].Preview, picture);
    // With the picture made, the same call returns it directly. Avatar and preview together have
    // cost one request.
    EXPECT_EQ(retriever.GetPlayerPreviewIdentity(rival, KeepPreviews(), fromCache).Preview, picture);
    EXPECT_EQ(IdentityRequests(), 1U);

    // A cancelled request takes no look.
    retriever.GetPlayerAvatarIdentity(other, KeepAvatars(), fromCache);
    retriever.CancelLastRequest();
    // Cancelling does not silence the callback: it still comes, with Invalid set.
    ASSERT_TRUE(WaitUntilReal([&] { return avatars.size() == 2U; }));
    EXPECT_TRUE(avatars[1].Invalid);
    EXPECT_TRUE(Logged(std::string("TryGetAvatar canceled request for ") + other));

    retriever.ClearCache();
    Step(1);
    EXPECT_FALSE(picture);
}

TEST_F(IdentityRetriever2024, AnAnswerAfterTheRetrieverWentCallsNobody) {
    auto retriever = std::make_unique<ZR2024::PlayfabIdentityRetriever>(true);
    bool fromCache = false;
    retriever->GetPlayerAvatarIdentity("24R1VA000000000005", KeepAvatars(), fromCache);
    retriever.reset();
    // The callback must stay silent, so it cannot end the wait. Without waiting for the facade to
    // hold the answer, the check below would pass merely because nothing had come yet.
    ASSERT_TRUE(WaitUntilReal([&] { return Answered("24R1VA000000000005"); }));
    EXPECT_TRUE(avatars.empty());
}

TEST_F(IdentityRetriever2024, ARowsRetrieverPassesOnOnlyTheAnswerForThePlayerLastAsked) {
    constexpr const char* earlier = "24R1VA000000000003";
    constexpr const char* later = "24R1VA000000000004";
    bool fromCache = false;
    // The order of the passes matters. Answered looks into the facade, which outlives the
    // retriever of a pass; were the flagged pass second, both players would already be there and
    // its wait would end at once.
    for (const bool lastAskedOnly : {true, false}) {
        // Refilled for another player before the first answer came: with the flag, that answer fills the cache
        // but reaches no callback.
        avatars.clear();
        Retriever retriever;
        retriever.SetAnswerLastAskedOnly(lastAskedOnly);
        retriever.GetPlayerAvatarIdentity(earlier, KeepAvatars(), fromCache);
        retriever.GetPlayerAvatarIdentity(later, KeepAvatars(), fromCache);
        EXPECT_EQ(retriever.LastPlayfabID(), later);
        if (lastAskedOnly) {
            ASSERT_TRUE(WaitUntilReal([&] { return Answered(earlier) && Answered(later); }));
        } else {
            // Both answers reach a callback: wait for the second instead of for a fixed time.
            ASSERT_TRUE(WaitUntilReal([&] { return avatars.size() >= 2U; }));
        }
        EXPECT_EQ(avatars.size(), lastAskedOnly ? 1U : 2U);
        // The earlier player's answer is in the cache in both passes, also where its callback was
        // held back.
        retriever.GetPlayerAvatarIdentity(earlier, KeepAvatars(), fromCache);
        EXPECT_TRUE(fromCache);
    }
}

}  // namespace
}  // namespace Quorvel
