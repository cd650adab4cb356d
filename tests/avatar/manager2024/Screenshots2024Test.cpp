/*
 * Drives the synchronous manager's screenshot queue, and the saving and loading that feed it, by
 * stepping frames. A request goes in with a callback, its look is loaded into photo slot 4, and
 * the callback receives the picture in a later frame; one request runs at a time, in queue order.
 * The tests follow this through SaveAvatar, cancelling, a body that cannot be made, a whole
 * profile's batch and the looks found in a loaded save. The rest check a look received from a
 * peer, raw preview data and the size of a cloned preview.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/reflection/Node.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"
#include "engine/scene/GameObject.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"
#include "tests/avatar/manager2024/Manager2024Fixture.h"

namespace Quorvel::ZR2024 {
namespace {

using Screenshots2024 = Manager2024Fixture;

// The name is captured by copy because callers pass literals, whose temporary string is gone when
// the call ends. The list is captured by reference and has to outlive the callbacks still queued.
AvatarManagerBase::TextureCallback Record(std::vector<std::string>& taken, const std::string& name) {
    return [&taken, name](Engine::Texture2D* preview) {
        EXPECT_NE(preview, nullptr);
        taken.push_back(name);
    };
}

TEST_F(Screenshots2024, SavingALookWritesTheBodysLookAndGivesItsPicture) {
    MakeBackendFacade();
    AvatarManager& manager = Manager();
    SaveGlobals& save = CurrentSave();
    const std::shared_ptr<AvatarSavedData> edited = Look(3, 1);
    edited->chromasIndexes[8] = 1;
    edited->titleId = 0;
    AvatarRender* render = manager.LoadAvatar(nullptr, edited, 0, false);
    ASSERT_NE(render, nullptr);

    // A guest's look whose id is that of the main profile's selected look also becomes the identity's look.
    save.saveSharedWritable.mainProfileData.avatarSavedDatas = {Look(3, 0)};
    save.saveSharedWritable.mainProfileData.selectedLookId = 3;
    const std::shared_ptr<AvatarSavedData> target = Look(3, 0);
    // The target starts with 18-entry arrays filled with 4, so the checks below see them grow to
    // 23 and take the body's values.
    target->personalizationsIndexes.assign(18, 4);
    target->chromasIndexes.assign(18, 4);
    target->blendshapes.assign(23, 6);
    target->colors.push_back(std::make_shared<TypedColor>());

    Engine::Texture2D* preview = nullptr;
    manager.SaveAvatar(target, 0, [&](Engine::Texture2D* picture) { preview = picture; });
    EXPECT_EQ(target->genre, 1);
    ASSERT_EQ(target->personalizationsIndexes.size(), 23u);
    ASSERT_EQ(target->chromasIndexes.size(), 23u);
    EXPECT_EQ(target->personalizationsIndexes,
              std::vector<std::int32_t>(render->AccessoriesIndex().begin(), render->AccessoriesIndex().end()));
    EXPECT_EQ(target->chromasIndexes[8], render->StoredChromasIndexes()[8]);
    EXPECT_EQ(target->blendshapes[0], render->StoredBlendshapesIndexes()[0]);
    EXPECT_EQ(target->blendshapes[9], 6);  // past the nine that a body holds
    // Shared pointers compare by address, so this holds only if the saved look refers to the very
    // colours that the body stores; the extra colour pushed above is gone.
    EXPECT_EQ(target->colors, render->StoredColors());
    EXPECT_EQ(save.saveIdentity.avatar, target);
    EXPECT_EQ(CountLogged("[GameSave] Saving game"), 1);
    EXPECT_FALSE(manager.IsAvatarModified->Value());
    EXPECT_EQ(preview, nullptr);  // the picture comes in later frames

    ASSERT_TRUE(WaitUntil([&] { return preview != nullptr; }, 1));
    EXPECT_EQ(preview, &target->GetAvatarPreview());
    EXPECT_EQ(preview->Width(), 256);
    EXPECT_EQ(preview->Height(), 256);
    // The callback may come before the routine has cleaned up, so a few more frames pass before
    // the idle state and the emptied slot are checked.
    Step(3);
    EXPECT_FALSE(manager.IsTakingScreenshot());
    EXPECT_EQ(manager.GetAvatar(4), nullptr);  // the photo slot is emptied after the picture
    EXPECT_NE(manager.GetAvatar(0), nullptr);
}

TEST_F(Screenshots2024, SavingWaitsForTheRunningScreenshot) {
    MakeBackendFacade();
    AvatarManager& manager = Manager();
    manager.LoadAvatar(nullptr, Look(0, 0), 0, false);
    std::vector<std::string> taken;
    const std::shared_ptr<AvatarSavedData> queued = Look(1, 1);
    manager.EnqueueScreenshot(queued, Record(taken, "queued"));
    Step(1);
    ASSERT_TRUE(manager.IsTakingScreenshot());
    ASSERT_EQ(manager.CurrentScreenshotAvatar(), queued);

    // This look asks for body 1 while slot 0 holds body 0. Saving copies from the body in the
    // slot, so its genre ends as 0.
    const std::shared_ptr<AvatarSavedData> saved = Look(2, 1);
    manager.SaveAvatar(saved, 0, Record(taken, "saved"));
    EXPECT_FALSE(manager.IsAvatarModified->Value());  // at once, not after the pictures
    EXPECT_EQ(manager.CurrentScreenshotAvatar(), queued);
    ASSERT_TRUE(WaitUntil([&] { return taken.size() == 2; }, 2));
    EXPECT_EQ(taken, (std::vector<std::string>{"queued", "saved"}));
    EXPECT_EQ(saved->genre, 0);
}

TEST_F(Screenshots2024, QueuedScreenshotsRunOneAtATime) {
    AvatarManager& manager = Manager();
    std::vector<std::string> taken;
    const std::shared_ptr<AvatarSavedData> a = Look(0, 0);
    const std::shared_ptr<AvatarSavedData> b = Look(1, 1);
    manager.EnqueueScreenshot(a, Record(taken, "a"));
    manager.EnqueueScreenshot(b, Record(taken, "b"));
    manager.EnqueueScreenshot(a, Record(taken, "a again"));

    // Only the head entry is looked at: the second one for the same look stays.
    EXPECT_TRUE(manager.TryCancelScreenshot(a));
    // The head is b by now, so this call finds nothing to cancel although a second request for a
    // is still waiting. Three requests less one leave two.
    EXPECT_FALSE(manager.TryCancelScreenshot(a));
    EXPECT_EQ(manager.QueuedScreenshots(), 2u);

    Step(1);
    EXPECT_TRUE(Child("LightsPicture").ActiveSelf());
    EXPECT_EQ(manager.CurrentScreenshotAvatar(), b);
    ASSERT_TRUE(WaitUntil([&] { return taken.size() == 1; }, 1));
    EXPECT_EQ(manager.QueuedScreenshots(), 1u);  // the next waits for this one to end
    ASSERT_TRUE(WaitUntil([&] { return taken.size() == 2; }, 1));
    EXPECT_EQ(taken, (std::vector<std::string>{"b", "a again"}));
    Step(3);
    EXPECT_FALSE(Child("LightsPicture").ActiveSelf());
    EXPECT_EQ(manager.GetAvatar(4), nullptr);
}

TEST_F(Screenshots2024, ACancelledScreenshotNeverCallsBackAndTheNextStillDoes) {
    AvatarManager& manager = Manager();
    std::vector<std::string> taken;
    const std::shared_ptr<AvatarSavedData> a = Look(0, 0);
    manager.EnqueueScreenshot(a, Record(taken, "a"));
    Step(1);
    // Here the request is already running. Cancelling it silences its callback, and the ten frames
    // that follow show that the callback does not come late either.
    EXPECT_TRUE(manager.TryCancelScreenshot(a));
    Step(10);
    EXPECT_TRUE(taken.empty());
    EXPECT_FALSE(manager.IsTakingScreenshot());
    EXPECT_NE(manager.GetAvatar(4), nullptr);  // no completion, so the slot stays loaded

    // A cancel that comes after the running screenshot looked at it is not carried to the next one.
    const std::shared_ptr<AvatarSavedData> b = Look(1, 1);
    const std::shared_ptr<AvatarSavedData> c = Look(2, 0);
    manager.EnqueueScreenshot(b, Record(taken, "b"));
    manager.EnqueueScreenshot(c, Record(taken, "c"));
    ASSERT_TRUE(WaitUntil([&] { return taken.size() == 1; }, 1));
    EXPECT_EQ(manager.CurrentScreenshotAvatar(), b);
    // b has already called back but is still current, so the cancel is accepted with nothing left
    // to stop. If it stayed in force after b, c would be dropped and the list would never reach
    // two names.
    EXPECT_TRUE(manager.TryCancelScreenshot(b));
    ASSERT_TRUE(WaitUntil([&] { return taken.size() == 2; }, 2));
    EXPECT_EQ(taken, (std::vector<std::string>{"b", "c"}));
}

TEST_F(Screenshots2024, AScreenshotWhoseBodyCannotBeMadeEndsCleanly) {
    AvatarManager& manager = Manager();
    ExpectError("GenerateBody AvatarType.Base failed - Id does not exist : 8");
    std::vector<std::string> taken;
    // Base id 8 is not among the fixture's bodies 0 and 1, so loading fails. The failed request
    // has to release the current look and the lights without calling back, or the next request
    // could not start.
    manager.EnqueueScreenshot(Look(0, 8), Record(taken, "broken"));
    manager.EnqueueScreenshot(Look(1, 0), Record(taken, "next"));
    Step(1);
    EXPECT_TRUE(taken.empty());
    EXPECT_FALSE(Child("LightsPicture").ActiveSelf());
    EXPECT_EQ(manager.CurrentScreenshotAvatar(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return taken.size() == 1; }, 1));
    EXPECT_EQ(taken.front(), "next");
}

TEST_F(Screenshots2024, ABatchPhotographsEveryLookOfAProfileInOrder) {
    AvatarManager& manager = Manager();
    auto profile = std::make_shared<ProfileSaveData>(5, "Batch", true);
    profile->avatarSavedDatas = {Look(0, 0), Look(1, 1), Look(2, 0)};
    profile->selectedLookId = 1;
    std::vector<std::int32_t> selected;
    std::vector<std::shared_ptr<AvatarSavedData>> photographed;
    // StartRoutine runs the batch up to its first wait, so the started flag and the picture setup
    // can be checked before a frame has passed.
    const Engine::RoutineHandle batch = manager.StartRoutine(manager.LoadAvatarAndTakePreviewAllLooks(profile));
    EXPECT_TRUE(manager.BatchStarted());
    EXPECT_TRUE(Child("PictureSetup").ActiveSelf());
    while (batch.IsRunning()) {
        // A look stays current over several frames, so it is recorded only when it changes. The
        // empty() test has to come first because back() on an empty vector is undefined.
        if (manager.CurrentScreenshotAvatar() &&
            (photographed.empty() || photographed.back() != manager.CurrentScreenshotAvatar())) {
            photographed.push_back(manager.CurrentScreenshotAvatar());
            // The batch moves the selection to the look being photographed, which gives 0, 1, 2
            // here, and puts the profile's own selection of 1 back at the end.
            selected.push_back(profile->selectedLookId);
        }
        Step(1);
    }
    EXPECT_EQ(photographed, profile->avatarSavedDatas);
    EXPECT_EQ(selected, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(profile->selectedLookId, 1);
    EXPECT_FALSE(manager.BatchStarted());
    for (const std::shared_ptr<AvatarSavedData>& look : profile->avatarSavedDatas) {
        EXPECT_TRUE(look->avatarPreview.Exists());
    }
    EXPECT_NE(manager.GetAvatar(4), nullptr);  // the batch leaves its last look loaded
}

TEST_F(Screenshots2024, LooksLoadedFromTheSaveGetTheirPictures) {
    // The manager is made on first use, so it has to exist before the load event is raised, or
    // nothing would queue the looks.
    AvatarManager& manager = Manager();
    SaveGlobals& save = CurrentSave();
    save.saveSharedWritable.mainProfileData.avatarSavedDatas = {Look(0, 0), Look(1, 1)};
    auto guest = std::make_shared<ProfileSaveData>(9, "Guest", true);
    guest->avatarSavedDatas = {Look(0, 1)};
    save.saveAvatars.guestsProfilesData = {guest};
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Raise(Quorvel::LoadReturnCode::OK);
    EXPECT_EQ(manager.QueuedScreenshots(), 3u);
    ASSERT_TRUE(WaitUntil([&] { return manager.QueuedScreenshots() == 0 && !manager.IsTakingScreenshot(); }, 3));
    EXPECT_TRUE(save.saveSharedWritable.mainProfileData.avatarSavedDatas[0]->avatarPreview.Exists());
    EXPECT_TRUE(save.saveSharedWritable.mainProfileData.avatarSavedDatas[1]->avatarPreview.Exists());
    EXPECT_TRUE(guest->avatarSavedDatas[0]->avatarPreview.Exists());

    // Looks whose pictures show them are not photographed again; without any body to photograph with, a new look
    // is not queued either.
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Raise(Quorvel::LoadReturnCode::OK);
    EXPECT_EQ(manager.QueuedScreenshots(), 0u);
    // A read that finds the save's numbers unchanged raises no game load, and a look changed in place is
    // photographed again; queued twice, it is photographed once.
    save.saveSharedWritable.mainProfileData.avatarSavedDatas[1]->genre = 0;
    SaveOutcome::Of(Engine::Edition::ZR2024).OnSaveLoaded.Raise();
    SaveOutcome::Of(Engine::Edition::ZR2024).OnSaveLoaded.Raise();
    EXPECT_EQ(manager.QueuedScreenshots(), 1u);
    ASSERT_TRUE(WaitUntil([&] { return manager.QueuedScreenshots() == 0 && !manager.IsTakingScreenshot(); }, 3));
    SaveOutcome::Of(Engine::Edition::ZR2024).OnSaveLoaded.Raise();
    EXPECT_EQ(manager.QueuedScreenshots(), 0u);

    guest->avatarSavedDatas.push_back(Look(1, 0));
    // The new guest look has no picture and would otherwise be queued, so the empty queue below
    // comes from the missing bodies.
    manager.AvatarBasesRef.clear();
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Raise(Quorvel::LoadReturnCode::OK);
    EXPECT_EQ(manager.QueuedScreenshots(), 0u);
    EXPECT_TRUE(Logged("there is no base body"));
}

TEST_F(Screenshots2024, AnotherPlayersLookShowsAndAMalformedOneIsRefused) {
    AvatarManager& manager = Manager();
    // What a peer sends: positions past every list and a short blend-shape array.
    AvatarSavedData sent;
    // Genre 1 is a body that exists, so the look can be shown at all; positions such as 99 fall
    // back to defaults instead of stopping the picture.
    sent.genre = 1;
    sent.blendshapes = {2, 99};
    sent.personalizationsIndexes = std::vector<std::int32_t>(23, 99);
    sent.chromasIndexes = std::vector<std::int32_t>(23, 7);
    sent.animationsIndexes = std::vector<std::int32_t>(6, 42);
    Engine::DataWriter writer;
    sent.Serialize(writer);
    const std::vector<std::uint8_t> bytes = writer.CopyBytes();

    const auto received = std::make_shared<AvatarSavedData>(1);
    Engine::DataReader reader(bytes);
    received->Deserialize(reader);
    AllowErrors("goes to default");
    Engine::Texture2D* preview = nullptr;
    manager.EnqueueScreenshot(received, [&](Engine::Texture2D* picture) { preview = picture; });
    ASSERT_TRUE(WaitUntil([&] { return preview != nullptr; }, 1));
    EXPECT_EQ(preview->Width(), 256);
    EXPECT_TRUE(Logged("goes to default"));

    // A cut message is refused and leaves the look as it was.
    const auto kept = std::make_shared<AvatarSavedData>(2);
    kept->genre = 1;
    // Forty bytes end inside a list: the genre takes 4, the blend shapes 4 + 2 * 4 = 12, the
    // colour count 4 and the next list's count 4, which makes 24. The remaining 16 bytes hold 4 of
    // that list's 23 entries.
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 40);
    Engine::DataReader cutReader(cut);
    EXPECT_THROW(kept->Deserialize(cutReader), Engine::DataError);
    EXPECT_EQ(kept->genre, 1);
    EXPECT_EQ(kept->personalizationsIndexes.size(), 23u);
}

TEST_F(Screenshots2024, PreviewDataOfTheWrongSizeIsRefused) {
    AvatarManager& manager = Manager();
    const auto fallback = Engine::Texture2D::Create(4, 4);
    std::vector<std::uint8_t> data(256 * 256 * 4, 0x7F);

    Engine::Texture2D* made = manager.CreatePreviewTexture(data, fallback.Get());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, fallback.Get());
    EXPECT_EQ(made->Width(), 256);
    EXPECT_EQ(made->GetRawTextureData(), data);
    // Without data the result is the fallback, and without a fallback it is the manager's empty
    // preview, so the caller gets a texture either way.
    EXPECT_EQ(manager.CreatePreviewTexture({}, fallback.Get()), fallback.Get());
    EXPECT_EQ(manager.CreatePreviewTexture({}, nullptr), manager.EmptyPreview());

    const std::vector<std::uint8_t> cut(data.begin(), data.end() - 1);
    ExpectError("CreatePreviewTexture");
    EXPECT_EQ(manager.CreatePreviewTexture(cut, fallback.Get()), fallback.Get());
    EXPECT_EQ(manager.CreatePreviewTexture(cut, nullptr), manager.EmptyPreview());

    ExpectError("LoadPreviewData");
    // Unlike CreatePreviewTexture, this call writes into the texture it is given and answers null
    // when it refuses. A refusal leaves the old pixels as they were, which the next check
    // confirms.
    EXPECT_EQ(manager.LoadPreviewData(made, cut), nullptr);
    EXPECT_EQ(made->GetRawTextureData(), data);
    EXPECT_EQ(manager.LoadPreviewData(fallback.Get(), data), nullptr);  // a 4 x 4 texture
    std::vector<std::uint8_t> other(256 * 256 * 4, 0x10);
    EXPECT_EQ(manager.LoadPreviewData(made, other), made);
    EXPECT_EQ(made->GetRawTextureData(), other);
    EXPECT_EQ(manager.LoadPreviewData(made, {}), nullptr);
}

TEST_F(Screenshots2024, ACloneKeepsTheSizeOfAResizedPreview) {
    AvatarSavedData source(1);
    // A new preview is 256 x 256, so 128 x 64 shows that the clone takes over the source's size
    // along with its pixels.
    source.GetAvatarPreview().Reinitialize(128, 64);
    source.GetAvatarPreview().SetPixel(3, 2, Engine::Color(1, 0, 0, 1));
    AvatarSavedData copy;
    copy.Clone(source, true);
    EXPECT_NE(&copy.GetAvatarPreview(), &source.GetAvatarPreview());
    EXPECT_EQ(copy.GetAvatarPreview().Width(), 128);
    EXPECT_EQ(copy.GetAvatarPreview().Height(), 64);
    EXPECT_EQ(copy.GetAvatarPreview().GetRawTextureData(), source.GetAvatarPreview().GetRawTextureData());
}

}  // namespace
}  // namespace Quorvel::ZR2024
