/*
 * Checks what the avatar manager keeps for a save: the avatars and their ids, their previews,
 * which player has which avatar, and the turn offset of the slots. The save tests load a list of
 * looks, act on m_Manager and read the result back through its lookups. They compare Saves()
 * before and after a call to see whether it wrote the save. The preview data test uses static
 * functions of AvatarManagerBase, and the rotation test works on the slots, so neither loads a
 * save.
 */
#include <gtest/gtest.h>

#include "engine/graphics/textures/Texture2D.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "online/save/SaveOutcome.h"
#include "tests/avatar/manager/ManagerFixture.h"

namespace Quorvel {
namespace {

using SavedAvatars = ManagerFixture;

TEST_F(SavedAvatars, AnEmptySaveGetsOneDefaultAvatarAndTheLimitsHold) {
    int loaded = 0;
    SaveOutcome::Of(Engine::Edition::ZR2025).OnSaveLoaded.Subscribe(nullptr, [&] { ++loaded; });
    // An empty list is filled during the load itself. With no wait in between, the avatar with id
    // 0 is present and the event has been raised once.
    LoadSave({});
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(m_Manager->AvatarSavedDatas().size(), 1U);
    const std::shared_ptr<AvatarSavedData> first = m_Manager->AvatarSavedDatas()[0];
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(first->accessoryIDs, Look(0)->accessoryIDs);  // the catalogue's defaults
    const Engine::Ref<Engine::Texture2D> preview = m_Manager->GetPreviewForAvatarID(0);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Name(), "Avatar Preview 0");
    EXPECT_EQ(preview->Width(), 256);

    // The last saved avatar cannot go, and nothing is written for the refusal.
    const int saves = Saves();
    // The count taken here is compared again at the end of the test, so neither this refusal nor
    // the creations that follow may write.
    EXPECT_FALSE(m_Manager->TryDeleteAvatar(first));
    EXPECT_EQ(Saves(), saves);

    std::shared_ptr<AvatarSavedData> made;
    // Id 0 belongs to the default avatar, so nine creations take the ids 1 to 9 and fill the ten
    // places.
    for (std::int32_t id = 1; id < 10; ++id) {
        ASSERT_TRUE(m_Manager->TryCreateNewAvatar(made));
        EXPECT_EQ(made->id, id);
    }
    EXPECT_FALSE(m_Manager->TryCreateNewAvatar(made));  // the eleventh
    // The refused call clears the pointer, which still held avatar 9 from the last round of the
    // loop. A caller cannot take the old avatar for a new one.
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(m_Manager->AvatarSavedDatas().size(), 10U);
    EXPECT_EQ(Saves(), saves);  // creating writes nothing
}

TEST_F(SavedAvatars, IdsFillTheGapsAndDeletingDropsPreviewAndPlayer) {
    // The ids 0, 1 and 3 leave a gap. Counting on from the highest would give 4, so the 2 below
    // shows that the free id is used first.
    LoadSave({Look(0), Look(1), Look(3)});
    std::shared_ptr<AvatarSavedData> made;
    ASSERT_TRUE(m_Manager->TryCreateNewAvatar(made));
    EXPECT_EQ(made->id, 2);

    // Unsaved avatars count down from -1, so their ids cannot meet those of saved ones, which
    // start at 0.
    const std::shared_ptr<AvatarSavedData> unsaved = m_Manager->CreateUnsavedAvatar();
    EXPECT_EQ(unsaved->id, -1);
    EXPECT_EQ(m_Manager->CreateUnsavedAvatar()->id, -2);
    EXPECT_EQ(m_Manager->AvatarSavedDatas().size(), 4U);  // unsaved ones stay out of the save
    // An unsaved avatar is refused here and has to go through DeleteUnsavedAvatar.
    EXPECT_FALSE(m_Manager->TryDeleteAvatar(unsaved));
    m_Manager->DeleteUnsavedAvatar(unsaved);
    EXPECT_FALSE(m_Manager->AvatarIDExists(-1));

    const std::shared_ptr<AvatarSavedData> three = m_Manager->GetASDForAvatarID(3);
    // This handle is taken before the delete. It turns false once the texture is destroyed, even
    // though the test still holds it.
    const Engine::Ref<Engine::Texture2D> preview = m_Manager->GetPreviewForAvatarID(3);
    // Player 1 holds avatar 3 when it is deleted, so the delete also has to release the player.
    m_Manager->SelectAvatarIDForPlayer(1, 3);
    const int saves = Saves();
    ASSERT_TRUE(m_Manager->TryDeleteAvatar(three));
    // Deleting writes the save exactly once, unlike creating, which leaves the count as it was.
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_FALSE(m_Manager->AvatarIDExists(3));
    EXPECT_EQ(m_Manager->GetASDForPlayer(1), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !m_Manager->IsTakingScreenshot() && m_Manager->QueuedScreenshots() == 0; }, 3));
    EXPECT_FALSE(preview);  // destroyed with its entry
    EXPECT_EQ(std::count(m_Manager->AvatarSavedDatas().begin(), m_Manager->AvatarSavedDatas().end(), three), 0);
}

TEST_F(SavedAvatars, APlayerAndAnAvatarPairOneToOne) {
    LoadSave({Look(0), Look(1)});
    m_Manager->SelectAvatarIDForPlayer(0, 1);
    EXPECT_TRUE(m_Manager->IsAvatarIDSelected(1));
    // The avatar moves from player 0 to player 1. The pairing holds in both directions, so player
    // 0 is left with none and the two never share it.
    m_Manager->SelectAvatarIDForPlayer(1, 1);
    // No avatar here has this id, so the 1 read below must come from the lookup that succeeds.
    std::int32_t id = -7;
    EXPECT_FALSE(m_Manager->TryGetAvatarIDForPlayer(0, id));
    EXPECT_TRUE(m_Manager->TryGetAvatarIDForPlayer(1, id));
    EXPECT_EQ(id, 1);
    EXPECT_TRUE(m_Manager->IsAvatarIDSelected(1));

    // Choosing another avatar releases the first.
    m_Manager->SelectAvatarIDForPlayer(1, 0);
    EXPECT_FALSE(m_Manager->IsAvatarIDSelected(1));
    EXPECT_TRUE(m_Manager->IsAvatarIDSelected(0));
    EXPECT_EQ(m_Manager->GetPreviewForPlayer(1), m_Manager->GetPreviewForAvatarID(0));

    const std::shared_ptr<AvatarSavedData> unsaved = m_Manager->CreateUnsavedAvatar();
    // The reset has to clear more than the pairs: the unsaved avatar is selected here so that its
    // removal can be seen as well.
    m_Manager->SelectAvatarIDForPlayer(2, unsaved->id);
    m_Manager->ResetSelectedAvatars();
    EXPECT_FALSE(m_Manager->IsAvatarIDSelected(0));
    EXPECT_FALSE(m_Manager->AvatarIDExists(unsaved->id));
    EXPECT_EQ(m_Manager->GetASDForPlayer(1), nullptr);
}

TEST_F(SavedAvatars, PreviewDataOfTheWrongSizeIsRefusedBeforeAnyFill) {
    const Engine::Ref<Engine::Texture2D> fallback = AvatarManagerBase::GetEmptyTexture(9);
    const std::vector<std::uint8_t> whole(AvatarManagerBase::c_PreviewDataSize, 0x7F);
    const std::vector<std::uint8_t> empty;
    // One byte too few and far too many are both tried, since the size has to match exactly.
    const std::vector<std::uint8_t> shortByOne(AvatarManagerBase::c_PreviewDataSize - 1, 0x7F);
    const std::vector<std::uint8_t> resized(512 * 512 * 4, 0x7F);  // a capture that changed the size

    EXPECT_EQ(AvatarManagerBase::CreatePreviewTexture(nullptr, fallback), fallback);
    EXPECT_EQ(AvatarManagerBase::CreatePreviewTexture(&empty, fallback), fallback);
    // Missing and empty data come before this line because they give the fallback as an ordinary
    // case. Data of a wrong size may log an error.
    AllowErrors("preview data of");
    EXPECT_EQ(AvatarManagerBase::CreatePreviewTexture(&shortByOne, fallback), fallback);
    EXPECT_EQ(AvatarManagerBase::CreatePreviewTexture(&resized, fallback), fallback);
    const Engine::Ref<Engine::Texture2D> made = AvatarManagerBase::CreatePreviewTexture(&whole, fallback);
    ASSERT_TRUE(made);
    EXPECT_NE(made, fallback);
    EXPECT_EQ(made->GetRawTextureData(), whole);

    const std::vector<std::uint8_t> before = fallback->GetRawTextureData();
    // LoadPreviewData fills the texture it is given and returns that same texture, or an empty
    // reference on refusal. Comparing the bytes shows that a refusal leaves no partial fill.
    EXPECT_FALSE(AvatarManagerBase::LoadPreviewData(*fallback, shortByOne));
    EXPECT_EQ(fallback->GetRawTextureData(), before);
    EXPECT_EQ(AvatarManagerBase::LoadPreviewData(*fallback, whole), fallback);
    EXPECT_EQ(fallback->GetRawTextureData(), whole);
}

TEST_F(SavedAvatars, OneRotationOffsetServesEverySlotWithinItsLimit) {
    Engine::Transform* guide =
        Build("name: Guide\nTransform: {position: [1, 2, 3], rotation: [0, 40, 0]}")->GetTransform();
    m_Manager->ApplyGuide(guide, 2);
    Engine::Transform* slot = m_Manager->avatarSetups[2].transform.Get();
    EXPECT_NEAR(slot->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(slot->LocalEulerAngles().y, 40.0f, 1e-3f);

    // The offset is subtracted from the guide's angle: 40 - 20 leaves the slot at 20 degrees.
    m_Manager->RotateAvatar(2, 20.0f, 30.0f);
    EXPECT_FLOAT_EQ(m_Manager->CurrentRotation(), 20.0f);
    EXPECT_NEAR(slot->LocalEulerAngles().y, 20.0f, 1e-3f);
    // A turn past the limit is dropped whole and not cut to fit: 20 + 20 is above 30, so the
    // offset stays 20 and does not become 30.
    m_Manager->RotateAvatar(2, 20.0f, 30.0f);  // |40| reaches the limit
    EXPECT_FLOAT_EQ(m_Manager->CurrentRotation(), 20.0f);

    m_Manager->ApplyGuide(nullptr, 0);  // any slot resets the shared offset
    EXPECT_FLOAT_EQ(m_Manager->CurrentRotation(), 0.0f);
}

}  // namespace
}  // namespace Quorvel
