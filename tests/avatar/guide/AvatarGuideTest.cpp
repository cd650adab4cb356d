/*
 * Exercises the events that avatar guides raise, for the 2025 guide and the 2024 one. Subscribers
 * record each event, and a test then drives a guide built from content text and compares the
 * counts. The 2025 guide remembers whether it is announced, so repeated enabling or disabling
 * raises nothing further, while the 2024 guide raises an event at every call. Subscribing comes
 * before building, because a guide announces itself as soon as it is built active.
 */
#include <gtest/gtest.h>

#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/guide/AvatarGuide.h"
#include "avatar/guide/zr2024/AvatarGuide.h"
#include "engine/core/object/Edition.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// Counts what the guides announce, as the avatar manager hears it.
struct Listener {
    int enabled = 0;
    int disabled = 0;
    int unloaded = 0;
    AvatarGuide::Context context = AvatarGuide::Context::PlayerSelectedAvatar;
    // Holds the look passed with the latest announcement only; each new one replaces it, as it
    // does the context and the callback.
    std::shared_ptr<AvatarSavedData> look;
    AvatarGuide::AvatarLoaded callback;
};

class AvatarGuideTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // The guides are destroyed after the fixture and withdraw then, so the listener outlives the fixture.
        const std::shared_ptr<Listener> heard = m_Shared;
        AvatarGuide::OnEnableAvatar().Subscribe(
            nullptr, [heard](Engine::Transform*, std::int32_t, AvatarGuide::Context context,
                             std::shared_ptr<AvatarSavedData> look, AvatarGuide::AvatarLoaded callback) {
                ++heard->enabled;
                heard->context = context;
                heard->look = std::move(look);
                heard->callback = std::move(callback);
            });
        AvatarGuide::OnDisableAvatar().Subscribe(nullptr,
                                                 [heard](std::int32_t, AvatarGuide::Context) { ++heard->disabled; });
        AvatarGuide::OnUnloadAvatar().Subscribe(nullptr,
                                                [heard](std::int32_t, AvatarGuide::Context) { ++heard->unloaded; });
    }

    // The edition scope decides which type the plain key AvatarGuide stands for: here the 2025
    // guide, in the last test the 2024 one. The guide has already announced itself when this
    // returns, so the enabled count is 1 unless a test resets it.
    Engine::Ref<AvatarGuide> MakeGuide(const std::string& fields = "{}") {
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        return Build("name: Guide\nAvatarGuide: " + fields + "\n")->GetComponent<AvatarGuide>();
    }

    std::shared_ptr<Listener> m_Shared = std::make_shared<Listener>();
    Listener& m_Heard = *m_Shared;
};

TEST_F(AvatarGuideTest, AnnouncesOnceAndWithdrawsOnce) {
    const Engine::Ref<AvatarGuide> guide = MakeGuide();
    EXPECT_EQ(m_Heard.enabled, 1) << "being enabled announces";
    guide->Enable();
    EXPECT_EQ(m_Heard.enabled, 1);

    // Deactivating the object withdraws the guide, so the explicit Disable that follows finds
    // nothing to withdraw and the count stays at 1.
    guide->GetGameObject()->SetActive(false);
    guide->Disable();
    EXPECT_EQ(m_Heard.disabled, 1);
    guide->Reload();
    EXPECT_EQ(m_Heard.enabled, 1) << "a withdrawn guide does not reload";
    guide->Unload();
    EXPECT_EQ(m_Heard.unloaded, 1) << "unloading is raised in either state";
}

TEST_F(AvatarGuideTest, ARowShowsAnotherLookThroughEnableAndReload) {
    const Engine::Ref<AvatarGuide> guide = MakeGuide();
    // Withdraws the guide first, then clears the count, so that the announcement made while
    // building does not mix with those counted below.
    guide->Disable();
    m_Heard.enabled = 0;
    const auto look = std::make_shared<AvatarSavedData>(3);

    guide->SetAvatarSavedData(look);
    EXPECT_EQ(m_Heard.enabled, 0) << "setting the look raises nothing";
    // Enable announces the withdrawn guide, and Reload announces it again because it is now
    // enabled, which makes 2.
    guide->Enable();
    guide->Reload();
    EXPECT_EQ(m_Heard.enabled, 2);
    EXPECT_EQ(m_Heard.context, AvatarGuide::Context::AvatarSavedData);
    EXPECT_EQ(m_Heard.look, look);

    guide->SetAvatarSavedData(look);
    // The guide is still announced from before, so Enable is silent and Reload alone takes the
    // count from 2 to 3.
    guide->Enable();
    guide->Reload();
    EXPECT_EQ(m_Heard.enabled, 3) << "an announced guide only reloads";
    // The limit is 4 for this guide in the AvatarSavedData context, while the guide built with
    // FavoriteAvatar in the next test reports the largest 32-bit integer.
    EXPECT_EQ(guide->MaxIndex(), 4);
}

TEST_F(AvatarGuideTest, AContentCallbackGetsTheLoadedController) {
    const Engine::Ref<AvatarGuide> guide = MakeGuide("{useSerializedCallback: true, context: FavoriteAvatar}");
    std::shared_ptr<PlayerAvatarController> received;
    bool called = false;
    // Subscribing after the build is early enough, because the event is raised only when the
    // callback handed over with the announcement is run.
    guide->onAvatarLoaded.Subscribe(nullptr, [&](std::shared_ptr<PlayerAvatarController> controller) {
        called = true;
        received = std::move(controller);
    });
    ASSERT_TRUE(m_Heard.callback);
    // A null controller is passed on and not swallowed. The flag is needed to see this, since
    // received would be null without a call as well.
    m_Heard.callback(nullptr);
    EXPECT_TRUE(called);
    EXPECT_FALSE(received);
    EXPECT_EQ(guide->MaxIndex(), 2147483647);
}

TEST_F(AvatarGuideTest, The2024GuideAnnouncesEveryTime) {
    // The handlers share ownership of these records, so an event raised after the test body has
    // ended still writes to living memory. The references below are just for reading.
    const auto enabledShared = std::make_shared<std::vector<std::pair<std::int32_t, bool>>>();
    const auto disabledShared = std::make_shared<int>(0);
    const std::vector<std::pair<std::int32_t, bool>>& enabled = *enabledShared;
    const int& disabled = *disabledShared;
    ZR2024::AvatarGuide::EnableAvatar().Subscribe(
        nullptr, [enabledShared](Engine::Transform*, std::int32_t slot, bool custom, bool) {
            enabledShared->emplace_back(slot, custom);
        });
    ZR2024::AvatarGuide::DisableAvatar().Subscribe(nullptr, [disabledShared](std::int32_t) { ++*disabledShared; });
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    const Engine::Ref<Engine::GameObject> object =
        Build("name: Guides\nAvatarGuide: {avatarIndex: 2}\nAvatarGuideAvatarCustomization: {avatarIndex: 3}\n");
    const Engine::Ref<ZR2024::AvatarGuide> guide = object->GetComponent<ZR2024::AvatarGuide>();
    // Building has announced slots 2 and 0 once each. This call announces slot 2 a second time,
    // although the guide is already enabled, which gives the three entries checked below.
    guide->Enable();
    object->SetActive(false);
    EXPECT_EQ(disabled, 0) << "being disabled raises nothing";
    guide->Disable();
    guide->Disable();
    EXPECT_EQ(disabled, 2);

    ASSERT_EQ(enabled.size(), 3U);
    // Counting the pairs leaves open in which order the two guides on the object announced
    // themselves.
    EXPECT_TRUE(std::count(enabled.begin(), enabled.end(), std::pair<std::int32_t, bool>{2, false}) == 2);
    EXPECT_TRUE(std::count(enabled.begin(), enabled.end(), std::pair<std::int32_t, bool>{0, true}) == 1)
        << "the customisation guide always takes slot 0";
}

}  // namespace
}  // namespace Quorvel
