/*
 * Checks how the manager turns looks into pictures. Requests from a loaded save, from SaveAvatar
 * or from EnqueueScreenshot wait in one queue, run one after another over several frames, and hand
 * their texture to a callback. Loading a save queues pictures too, so the tests that request their
 * own first wait until Idle() holds. Record() then notes each callback in the order it comes, and
 * the tests compare that order with what they queued or cancelled.
 */
#include <gtest/gtest.h>

#include "avatar/catalogue/Accessory.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "online/save/SaveOutcome.h"
#include "tests/avatar/manager/ManagerFixture.h"

namespace Quorvel {
namespace {

// Adds a log of finished pictures to the manager fixture. Entries at the same index of taken and
// pictures come from the same callback.
class Screenshots : public ManagerFixture {
protected:
    /// Records the callbacks by name, in order.
    ScreenshotTakenCallback Record(const std::string& name) {
        // The name is copied because the callback runs frames later, when the argument is gone. It
        // writes into the fixture, so it may only run while the test lives.
        return [this, name](Engine::Ref<Engine::Texture2D> texture) {
            taken.push_back(name);
            pictures.push_back(texture);
        };
    }

    // Both parts are needed, because a running request has already left the queue: with one
    // picture running and none waiting, the count alone would report idle too early.
    bool Idle() const { return !m_Manager->IsTakingScreenshot() && m_Manager->QueuedScreenshots() == 0; }

    std::vector<std::string> taken;
    std::vector<Engine::Ref<Engine::Texture2D>> pictures;
};

TEST_F(Screenshots, SavingALookPhotographsItIntoItsOwnPreview) {
    LoadSave({Look(0)});
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 2.0));
    const std::shared_ptr<AvatarSavedData> look = m_Manager->GetASDForAvatarID(0);
    // The look stands in the customisation slot, while its picture is taken with a second body in
    // c_ScreenshotSlot. That is the slot found empty at the end.
    ASSERT_TRUE(m_Manager->LoadPlayerAvatar(nullptr, look, AvatarManagerBase::c_CustomizationSlot, false));

    m_Manager->SaveAvatar(look, AvatarManagerBase::c_CustomizationSlot, Record("saved"));
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 2.0));
    ASSERT_EQ(taken, std::vector<std::string>{"saved"});
    const Engine::Ref<Engine::Texture2D> preview = m_Manager->GetPreviewForAvatarID(0);
    EXPECT_EQ(pictures[0], preview);  // the entry's own texture, which every holder shows
    EXPECT_EQ(preview->Width(), 256);
    EXPECT_EQ(preview->Height(), 256);
    // The capture camera clears to blue: the picture was drawn, not left blank.
    const Engine::Color centre = preview->GetPixel(128, 128);
    EXPECT_GT(centre.b, 0.5f);
    EXPECT_GT(centre.a, 0.5f);
    // The photographed body goes once the queue is empty; the lights are off again.
    EXPECT_FALSE(m_Manager->GetAvatarController(AvatarManagerBase::c_ScreenshotSlot));
    EXPECT_FALSE(m_Manager->LightsPicture->ActiveSelf());
}

TEST_F(Screenshots, ALookIsPhotographedOnceWhatItWearsIsLoaded) {
    LoadSave({Look(0)});
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 2.0));
    const std::shared_ptr<AvatarSavedData> look = m_Manager->GetASDForAvatarID(0);
    const std::int32_t hatID = IdsOf(AccessoryType::Hat).at(4);
    look->accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)] = hatID;
    const auto hat = std::dynamic_pointer_cast<Accessory>(m_Catalogue->GetCustoByID(hatID));
    ASSERT_TRUE(hat);
    // The hat must not be loaded yet, or the test would not show that the picture waits for it.
    ASSERT_FALSE(hat->AreGraphicAssetsLoaded());

    bool wornWhenTaken = false;
    // The outfit is read inside the callback because the body leaves the screenshot slot once the
    // queue is empty. After the wait below there would be nothing left to look at.
    m_Manager->EnqueueScreenshot(look, true, [&](Engine::Ref<Engine::Texture2D>) {
        wornWhenTaken =
            hat->AreGraphicAssetsLoaded() && m_Manager->GetPlayerAvatarController(AvatarManagerBase::c_ScreenshotSlot)
                                                 ->View()
                                                 ->EquippedProps()
                                                 .contains(AccessoryType::Hat);
    });
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 3.0));
    EXPECT_TRUE(wornWhenTaken);
}

TEST_F(Screenshots, QueuedScreenshotsRunOneAtATimeAndACancelledOneNeverCallsBack) {
    LoadSave({Look(0), Look(1), Look(2)});
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 2.0));
    const auto a = m_Manager->GetASDForAvatarID(0);
    const auto b = m_Manager->GetASDForAvatarID(1);
    const auto c = m_Manager->GetASDForAvatarID(2);

    m_Manager->EnqueueScreenshot(a, false, Record("a"));
    m_Manager->EnqueueScreenshot(b, false, Record("b"));
    m_Manager->EnqueueScreenshot(b, false, Record("b again"));
    m_Manager->EnqueueScreenshot(c, false, Record("c"));
    Step();
    ASSERT_TRUE(m_Manager->IsTakingScreenshot());
    // Four were queued and a has left the queue to run, so b, "b again" and c are waiting.
    EXPECT_EQ(m_Manager->QueuedScreenshots(), 3U);

    // Only the head of the queue is looked at: the second entry for b stays.
    EXPECT_TRUE(m_Manager->TryCancelScreenshot(b));
    EXPECT_EQ(m_Manager->QueuedScreenshots(), 2U);
    // The head is now "b again", so the cancel does not find c, although c is still queued.
    EXPECT_FALSE(m_Manager->TryCancelScreenshot(c));

    // The running one is marked, and never calls back.
    EXPECT_TRUE(m_Manager->TryCancelScreenshot(a));
    // The first name to arrive is "b again", although a was queued before it. So a ended without a
    // call and did not hold up the queue.
    ASSERT_TRUE(WaitUntil([&] { return taken.size() == 1; }, 2.0));
    EXPECT_EQ(taken, std::vector<std::string>{"b again"});
    // While "b again" ran, nothing else did.
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 2.0));
    EXPECT_EQ(taken, (std::vector<std::string>{"b again", "c"}));
    // Pictures that are not cached are new textures, not the previews.
    EXPECT_NE(pictures[1], m_Manager->GetPreviewForAvatarID(2));
    // The texture is separate from the stored preview but is still named after the look's id, here
    // 2 for c.
    EXPECT_EQ(pictures[1]->Name(), "Avatar Preview 2");
}

TEST_F(Screenshots, ACancelThatComesTooLateStaysWithItsScreenshot) {
    LoadSave({Look(0), Look(1)});
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 2.0));
    const auto a = m_Manager->GetASDForAvatarID(0);
    const auto b = m_Manager->GetASDForAvatarID(1);
    m_Manager->EnqueueScreenshot(a, false, Record("a"));
    m_Manager->EnqueueScreenshot(b, false, Record("b"));
    // Waiting for the first callback, not for Idle(), puts the cancel in the short time after a is
    // delivered and before b is.
    ASSERT_TRUE(WaitUntil([&] { return taken.size() == 1; }, 2.0));

    // The picture of a is taken; the cancel can no longer stop it and must not stop b.
    EXPECT_TRUE(m_Manager->TryCancelScreenshot(a));
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 2.0));
    EXPECT_EQ(taken, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Screenshots, ALookWithoutABodyPutsTheSetBackAndGivesThePlaceholder) {
    LoadSave({Look(0)});
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 2.0));
    m_Manager->AvatarPlaceholder = Engine::Texture2D::Create(8, 8);
    // Without a loader no body can be made. It is removed only after the load's own pictures are
    // done, so that just the two requests below fail.
    m_Manager->m_PlayerAvatarLoader = nullptr;
    m_Manager->EnqueueScreenshot(m_Manager->GetASDForAvatarID(0), false, Record("a"));
    // The second request for the same look shows that a failed picture does not block the queue:
    // both callbacks have to come.
    m_Manager->EnqueueScreenshot(m_Manager->GetASDForAvatarID(0), false, Record("b"));
    // A single step is enough for the failure to switch the lights off and end the running
    // request.
    Step();
    EXPECT_FALSE(m_Manager->LightsPicture->ActiveSelf());
    EXPECT_FALSE(m_Manager->IsTakingScreenshot());
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 1.0));
    EXPECT_EQ(taken, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(pictures.front(), m_Manager->AvatarPlaceholder);
}

TEST_F(Screenshots, EveryLookOfALoadedSaveGetsItsPreviewAndTheSaveIsReportedOnce) {
    int loaded = 0;
    SaveOutcome::Of(Engine::Edition::ZR2025).OnSaveLoaded.Subscribe(nullptr, [&] { ++loaded; });
    LoadSave({Look(0), Look(4)});
    EXPECT_EQ(m_Manager->QueuedScreenshots(), 2U);
    // This is a copy, read before the first picture is taken, so the capture into the same texture
    // later does not change it.
    const std::vector<std::uint8_t> blank = m_Manager->GetPreviewForAvatarID(4)->GetRawTextureData();
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 2.0));
    // The event comes once for the save and not once for each of its two looks.
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(m_Manager->GetPreviewForAvatarID(0)->GetRawTextureData(), blank);
    EXPECT_NE(m_Manager->GetPreviewForAvatarID(4)->GetRawTextureData(), blank);

    // A second load before the pictures are taken drops those of the old looks.
    LoadSave({Look(0), Look(1)});
    // No frame passes between the two loads. If the second one kept the old requests, the queue
    // would hold three and not one.
    LoadSave({Look(2)});
    EXPECT_EQ(m_Manager->QueuedScreenshots(), 1U);
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 2.0));
    // One load at the start and two here give 3: a load whose pictures were dropped is still
    // reported.
    EXPECT_EQ(loaded, 3);
}

TEST_F(Screenshots, TheBatchPhotographsEachLookAndThenReportsTheSave) {
    LoadSave({Look(0), Look(1)});
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 2.0));
    int loaded = 0;
    // Subscribing after the first load is done leaves only the batch's own report in the count.
    SaveOutcome::Of(Engine::Edition::ZR2025).OnSaveLoaded.Subscribe(nullptr, [&] { ++loaded; });
    const Engine::RoutineHandle batch =
        m_Manager->StartRoutine(m_Manager->InitAvatarsPreviews(m_Manager->AvatarSavedDatas()));
    // The flag is already set when StartRoutine returns, before any frame has passed.
    EXPECT_TRUE(m_Manager->BatchStarted());
    ASSERT_TRUE(WaitUntil([&] { return !batch.IsRunning(); }, 2.0));
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Logged("QB_End of Avatar Loading"));
    EXPECT_FALSE(m_Manager->GetAvatarController(AvatarManagerBase::c_ScreenshotSlot));
}

}  // namespace
}  // namespace Quorvel
