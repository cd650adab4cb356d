/*
 * Checks how the player's avatar controller keeps the model, which holds the committed look, apart
 * from the view, which shows what is being tried on. A change made with false as its last argument
 * reaches only the view, and with true the model takes it too. RestoreModel and the FromModel
 * calls go the other way and bring the body back to the model. Further tests cover incompatible
 * items, asynchronous loads and random looks, where the results are checked only after the routine
 * or callback has finished.
 */
#include <gtest/gtest.h>

#include "avatar/catalogue/CustoIncompatibilities.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/props/AccessoryPropsList.h"
#include "engine/core/math/Random.h"
#include "engine/scene/GameObject.h"
#include "tests/avatar/view/ViewFixture.h"

namespace Quorvel {
namespace {

class PlayerAvatarControllerTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        m_Controller = std::make_shared<PlayerAvatarController>(AvatarSavedData(4), m_View);
        // Puts the model on the body, so each test starts with the view and the model in
        // agreement.
        m_Controller->RestoreModel();
    }

    // Asks the body, not the model. A result of 0 means that no prop is equipped for the type,
    // which is not the same as wearing an empty item such as HT_None, whose own id is returned.
    std::int32_t ShownProps(AccessoryType type) const {
        const auto found = m_View->EquippedProps().find(type);
        return found == m_View->EquippedProps().end() ? 0 : found->second->CustoID();
    }

    bool ShowsChroma(AccessoryType type) const { return m_View->StoredChromasIndexes().contains(type); }

    std::shared_ptr<PlayerAvatarController> m_Controller;
};

TEST_F(PlayerAvatarControllerTest, APreviewLeavesTheModelAndLeavingShowsTheModelsItemAgain) {
    m_Controller->SetCustomization(Id("HA_Bob"), false);
    EXPECT_EQ(ShownProps(AccessoryType::Hairs), Id("HA_Bob"));
    EXPECT_EQ(m_Controller->Model()->GetAccessoryID(AccessoryType::Hairs), Id("HA_Short"));

    m_Controller->SetCustomizationFromModel(CustomizationAsset::Type::Accessory,
                                            static_cast<std::int32_t>(AccessoryType::Hairs));
    EXPECT_EQ(ShownProps(AccessoryType::Hairs), Id("HA_Short"));

    m_Controller->SetCustomization(Id("HA_Bob"), true);
    EXPECT_EQ(m_Controller->Model()->GetAccessoryID(AccessoryType::Hairs), Id("HA_Bob"));

    // An unknown id is logged and dropped even on a commit, so HA_Bob from the step before stays
    // in the model.
    ExpectError("[AvatarController].SetCustomization - Customization with ID 99 not found in database");
    m_Controller->SetCustomization(99, true);
    EXPECT_EQ(m_Controller->Model()->GetAccessoryID(AccessoryType::Hairs), Id("HA_Bob"));
}

TEST_F(PlayerAvatarControllerTest, AFreeColourDropsTheChromaFromTheBodyAndOnCommitFromTheModel) {
    const std::shared_ptr<Accessory> scarf = Item("NC_Scarf");
    // The chroma is chosen by its index in the scarf's list, but the model stores its id: index 0
    // becomes NC_Scarf_Blue.
    m_Controller->SetChroma(scarf, 0, true);
    EXPECT_EQ(m_Controller->Model()->GetChromaID(AccessoryType::NeckClothes), Id("NC_Scarf_Blue"));
    EXPECT_TRUE(ShowsChroma(AccessoryType::NeckClothes));
    const auto green = std::make_shared<TypedColor>(AccessoryType::NeckClothes, 0, 0, Engine::Color(0, 1, 0, 1));

    // Without a commit the chroma leaves the body while the model keeps NC_Scarf_Blue, which is
    // what lets TrySetChromaFromModel put it back.
    m_Controller->SetColor(scarf, 0, green, false);
    EXPECT_FALSE(ShowsChroma(AccessoryType::NeckClothes));
    EXPECT_EQ(m_Controller->Model()->GetChromaID(AccessoryType::NeckClothes), Id("NC_Scarf_Blue"));
    EXPECT_TRUE(m_Controller->TrySetChromaFromModel(scarf)) << "leaving the colours shows the chroma again";
    EXPECT_TRUE(ShowsChroma(AccessoryType::NeckClothes));

    // The commit sets the model's chroma to 0, so nothing is left to restore and the same call now
    // returns false.
    m_Controller->SetColor(scarf, 0, green, true);
    EXPECT_EQ(m_Controller->Model()->GetChromaID(AccessoryType::NeckClothes), 0);
    EXPECT_EQ(m_Controller->GetColor(AccessoryType::NeckClothes, 0), green);
    EXPECT_FALSE(m_Controller->TrySetChromaFromModel(scarf));

    // Index 3 yields no chroma of the scarf, so the lookup ends with ID 0 and the error instead of
    // a change.
    ExpectError("[AvatarController].SetChroma - Chroma with ID 0 not found in database");
    m_Controller->SetChroma(scarf, 3, true);
}

TEST_F(PlayerAvatarControllerTest, AnAccessoryWhoseListLacksTheModelsChromaShowsNone) {
    const std::shared_ptr<Accessory> scarf = Item("NC_Scarf");
    m_Controller->SetChroma(scarf, 0, false);
    ASSERT_TRUE(ShowsChroma(AccessoryType::NeckClothes));

    // The model wears no chroma on the scarf, so the browsed one must not stay on the body.
    m_Controller->SetCustomization(scarf, false);
    EXPECT_FALSE(ShowsChroma(AccessoryType::NeckClothes));

    AvatarSavedData look(4);
    // LM_Red is not among the scarf's chromas. The model therefore names a chroma that the scarf
    // cannot show, and going back to the model must clear the browsed one instead of keeping it.
    look.chromaIDs[static_cast<std::size_t>(AccessoryType::NeckClothes)] = Id("LM_Red");
    m_Controller->LoadFromASD(look);
    m_Controller->SetChroma(scarf, 0, false);
    m_Controller->SetCustomizationFromModel(CustomizationAsset::Type::Accessory,
                                            static_cast<std::int32_t>(AccessoryType::NeckClothes));
    EXPECT_FALSE(ShowsChroma(AccessoryType::NeckClothes));
    EXPECT_FALSE(m_Controller->TrySetChromaFromModel(scarf));
}

TEST_F(PlayerAvatarControllerTest, RemovingIncompatibilitiesPutsOnTheEmptyHatAndLeavesOtherKinds) {
    m_Catalogue->incompatibilities = Engine::DataAsset::CreateInstance<CustoIncompatibilities>();
    // One entry sets GA_Round against a hat and a face shape. The look below wears both, so the
    // check must report 2 ids.
    m_Catalogue->incompatibilities->entries.push_back({Id("GA_Round"), {Id("HT_Flat"), Id("FS_Oval")}});
    m_Catalogue->InitQv();
    AvatarSavedData look(4);
    look.accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)] = Id("HT_Flat");
    look.blendshapeIDs[static_cast<std::size_t>(BlendshapeType::FaceShapes)] = Id("FS_Oval");
    m_Controller->LoadFromASD(look);

    std::optional<std::vector<std::int32_t>> incompatible;
    // Without a conflict the optional stays empty instead of holding an empty list, so its size is
    // read only after a call that returned true.
    EXPECT_FALSE(m_Controller->CheckAndHideIncompatibilities(Id("HA_Bob"), incompatible));
    EXPECT_FALSE(incompatible);
    ASSERT_TRUE(m_Controller->CheckAndHideIncompatibilities(Id("GA_Round"), incompatible));
    EXPECT_EQ(incompatible->size(), 2U);
    EXPECT_TRUE(m_Controller->HasIncompatibilities(Id("GA_Round")));

    m_Controller->SetCustomization(Id("GA_Round"), true);
    m_Controller->RemoveIncompatibilities(incompatible);
    EXPECT_EQ(m_Controller->Model()->GetAccessoryID(AccessoryType::Hat), Id("HT_None"));
    EXPECT_EQ(ShownProps(AccessoryType::Hat), Id("HT_None"));
    // The face shape was in the list passed to RemoveIncompatibilities too, but only the hat is
    // swapped for its empty item.
    EXPECT_EQ(m_Controller->Model()->GetBlendshapeID(BlendshapeType::FaceShapes), Id("FS_Oval"));
    EXPECT_FALSE(m_Controller->HasIncompatibilities(Id("HA_Bob")));
}

TEST_F(PlayerAvatarControllerTest, EquippedKindsAndTypes) {
    using Kind = CustomizationAsset::Type;
    const std::int32_t title = m_Controller->Model()->TitleID();
    // The right id under the wrong slot or under Kind::None must not count as equipped. The title
    // row passes 99 as its type and still counts, so the type plays no part for titles.
    const struct {
        std::int32_t id;
        Kind kind;
        std::int32_t type;
        bool equipped;
    } cases[] = {
        {Id("HA_Short"), Kind::Accessory, static_cast<std::int32_t>(AccessoryType::Hairs), true},
        {Id("HA_Short"), Kind::Accessory, static_cast<std::int32_t>(AccessoryType::Hat), false},
        {Id("FS_Round"), Kind::Blendshape, 0, true},
        {title, Kind::Title, 99, true},
        {Id("HA_Short"), Kind::None, static_cast<std::int32_t>(AccessoryType::Hairs), false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(m_Controller->IsEquipped(each.id, each.kind, each.type), each.equipped)
            << each.id << " " << static_cast<int>(each.kind);
    }
    std::int32_t id = 0;
    EXPECT_FALSE(m_Controller->TryGetCurrentCustoID(Kind::Chroma, static_cast<std::int32_t>(AccessoryType::Hat), id));
    // Type 2 is the hair slot, as the expected item shows. Asking for the same slot as a
    // CustoTitle gives null, not a pointer of the wrong type.
    EXPECT_EQ(m_Controller->GetCurrentCustomization<Accessory>(Kind::Accessory, 2), Item("HA_Short"));
    EXPECT_FALSE(m_Controller->GetCurrentCustomization<CustoTitle>(Kind::Accessory, 2));
}

TEST_F(PlayerAvatarControllerTest, AnAsynchronousLoadCallsBackOnceTheBodyIsBakedAndShown) {
    AvatarSavedData look(6);
    look.accessoryIDs[static_cast<std::size_t>(AccessoryType::LipsMakeUp)] = Id("LM_Red");
    bool baseShownAtCallback = false;
    int calls = 0;
    m_Controller->LoadFromASDAsync(look, [&] {
        ++calls;
        // The body is read inside the callback, so the flag records that moment: the base is
        // active and no bake is outstanding. Reading it after the wait could miss a callback that
        // came too early.
        baseShownAtCallback = m_View->avatarBase->ActiveSelf() && !m_View->ShouldBake();
    });
    // The id and the enabled state are checked without a wait, so they must already be set when
    // the call returns.
    EXPECT_EQ(m_Controller->Id(), 6);
    EXPECT_TRUE(m_Controller->IsEnabled());
    ASSERT_TRUE(WaitUntil([&] { return calls > 0; }, 2.0));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(baseShownAtCallback);

    AvatarSavedData saved;
    m_Controller->SaveToASD(saved);
    EXPECT_EQ(saved.id, 6);
    EXPECT_EQ(saved.accessoryIDs[static_cast<std::size_t>(AccessoryType::LipsMakeUp)], Id("LM_Red"));
}

TEST_F(PlayerAvatarControllerTest, AControllerDroppedDuringItsLoadCallsNobody) {
    bool called = false;
    m_Controller->LoadFromASDAsync(AvatarSavedData(4), [&] { called = true; });
    // The controller goes while its load is still pending. The wait that follows gives a late
    // callback time to arrive; without it the flag would be false in any case.
    m_Controller.reset();
    Wait(1.0);
    EXPECT_FALSE(called);
}

TEST_F(PlayerAvatarControllerTest, ARandomLookIsShownAndCancellingRestoresTheModel) {
    // The values are copied into a separate model, since keeping the pointer from Model() would
    // compare the model with itself.
    const std::shared_ptr<AvatarModel> before = std::make_shared<AvatarModel>(m_Catalogue);
    before->CopyFrom(*m_Controller->Model());
    Engine::Random::InitState(11);
    const Engine::RoutineHandle show = Engine::Routines::Start(nullptr, m_Controller->RandomizeAsync(false));
    ASSERT_TRUE(WaitUntil([&] { return !show.IsRunning(); }, 2.0));
    // With false the random look goes only on the body, so the model's accessories must be
    // unchanged.
    EXPECT_EQ(m_Controller->Model()->AccessoryIDs(), before->AccessoryIDs());

    const Engine::RoutineHandle cancel = Engine::Routines::Start(nullptr, m_Controller->RestoreModelAsync());
    ASSERT_TRUE(WaitUntil([&] { return !cancel.IsRunning(); }, 2.0));
    EXPECT_EQ(ShownProps(AccessoryType::Hairs), m_Controller->Model()->GetAccessoryID(AccessoryType::Hairs));

    // The same seed starts the same random sequence again, this time for a run that also changes
    // the model. Body and model must then agree on the hair without a restore.
    Engine::Random::InitState(11);
    const Engine::RoutineHandle apply = Engine::Routines::Start(nullptr, m_Controller->RandomizeAsync(true));
    ASSERT_TRUE(WaitUntil([&] { return !apply.IsRunning(); }, 2.0));
    EXPECT_EQ(ShownProps(AccessoryType::Hairs), m_Controller->Model()->GetAccessoryID(AccessoryType::Hairs));
}

}  // namespace
}  // namespace Quorvel
