/*
 * Checks which body the avatar manager keeps in a numbered slot after loads through guides, direct
 * loads, actors and random draws. Several tests hold on to the controller of a slot and compare it
 * by pointer after a later load, which tells a reused body from a new one. Guides load when their
 * object is activated, so context, index and look are set while it is still inactive. Looks,
 * catalogue items and the manager come from the fixture.
 */
#include <gtest/gtest.h>

#include "avatar/components/AvatarInGameFeatSetter.h"
#include "avatar/controllers/ActorAvatarController.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/guide/AvatarGuide.h"
#include "avatar/lipsync/AvatarFeedback.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/content/Assets.h"
#include "engine/core/math/Random.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/graphics/materials/Material.h"
#include "engine/scene/GameObject.h"
#include "game/career/Actor.h"
#include "tests/avatar/manager/ManagerFixture.h"

namespace Quorvel {
namespace {

class BodyLoading : public ManagerFixture {
protected:
    Engine::Ref<AvatarGuide> NewGuide(AvatarGuide::Context context, int index) {
        // Built inactive so that context and index are in place before a test activates the guide.
        const Engine::Ref<Engine::GameObject> object = Build("name: Guide\nactive: false\nAvatarGuide: {}");
        const Engine::Ref<AvatarGuide> guide = object->GetComponent<AvatarGuide>();
        guide->context = context;
        guide->index = index;
        return guide;
    }

    // The slot must hold a player's body with a view, since both are dereferenced here.
    Engine::GameObject* BaseOf(int slot) const {
        return m_Manager->GetPlayerAvatarController(slot)->View()->avatarBase.Get();
    }

    std::int32_t Hat(int position) const { return IdsOf(AccessoryType::Hat).at(static_cast<std::size_t>(position)); }
};

TEST_F(BodyLoading, AGuideShowsItsLookAndABodyComesBackWholeAfterADisable) {
    LoadSave({Look(0)});
    const std::shared_ptr<AvatarSavedData> other = Look(-5);  // another player's look, not in the save
    other->accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)] = Hat(1);
    const Engine::Ref<AvatarGuide> guide = NewGuide(AvatarGuide::Context::AvatarSavedData, 1);
    guide->SetAvatarSavedData(other);
    guide->GetGameObject()->SetActive(true);

    const std::shared_ptr<PlayerAvatarController> shown = m_Manager->GetPlayerAvatarController(1);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Model()->GetAccessoryID(AccessoryType::Hat), Hat(1));
    EXPECT_TRUE(m_Manager->IsCustoIDEquipped(Hat(1)));
    EXPECT_FALSE(m_Manager->IsCustoIDEquipped(Hat(2)));
    EXPECT_TRUE(BaseOf(1)->ActiveSelf());

    // Deactivating keeps the body: its controller is disabled and its base hidden, ready for the
    // next activation.
    guide->GetGameObject()->SetActive(false);
    EXPECT_FALSE(shown->IsEnabled());
    EXPECT_FALSE(BaseOf(1)->ActiveSelf());

    // The same body is used again and shows its base.
    other->accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)] = Hat(2);
    // The look is not handed over again. Its hat was changed through the shared pointer, so
    // activation has to read the look anew for Hat(2) to appear.
    guide->GetGameObject()->SetActive(true);
    EXPECT_EQ(m_Manager->GetPlayerAvatarController(1), shown);
    EXPECT_EQ(shown->Model()->GetAccessoryID(AccessoryType::Hat), Hat(2));
    EXPECT_TRUE(shown->View()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(BaseOf(1)->ActiveSelf());

    guide->Unload();
    // The local pointer keeps the controller alive after the slot lets it go, so its view can
    // still be asked for.
    Step();
    EXPECT_FALSE(m_Manager->GetAvatarController(1));
    EXPECT_FALSE(shown->View());  // the body is gone
}

TEST_F(BodyLoading, AFeatSetterBringsItsSlotsAvatarToTheFrontUnlessItIsTheInGameFeat) {
    LoadSave({Look(0)});
    const Engine::Ref<AvatarGuide> guide = NewGuide(AvatarGuide::Context::AvatarSavedData, 1);
    guide->SetAvatarSavedData(Look(-5));
    guide->GetGameObject()->SetActive(true);
    const std::shared_ptr<PlayerAvatarController> shown = m_Manager->GetPlayerAvatarController(1);
    ASSERT_TRUE(shown && shown->View());
    // The fixture's body has no eyes of its own; without them the view changes nothing.
    PlayerAvatarView& view = *shown->View();
    view.LeftEyeRenderer = view.HeadRenderer;
    view.RightEyeRenderer = view.HeadRenderer;
    const Engine::Ref<Engine::Material> head = view.HeadMaterial();
    ASSERT_TRUE(head);
    // Going to the front and back writes the resting brightness, so the checks below start from a
    // known 0 and not from the material's initial value.
    view.SetInFront(true);
    view.SetInFront(false);
    const auto brightness = [&head] { return head->GetFloat(PlayerAvatarView::GlobalBrightness()); };
    ASSERT_EQ(brightness(), 0.0f);

    // Building an active object is enough to run the setter. The order matters: the flagged setter
    // on slot 1 and the one on empty slot 3 must both leave 0, and the plain one on slot 1 then
    // gives 1. Run first, it would hide whether the other two changed anything.
    Build("name: Feat\nQuorvel.AvatarInGameFeatSetter: {avatarIndex: 1, isInGameFeat: true}\n");
    EXPECT_EQ(brightness(), 0.0f) << "the in-game feat keeps the view as it is";
    Build("name: Empty\nQuorvel.AvatarInGameFeatSetter: {avatarIndex: 3}\n");  // a slot without an avatar
    EXPECT_EQ(brightness(), 0.0f);
    Build("name: Front\nQuorvel.AvatarInGameFeatSetter: {avatarIndex: 1}\n");
    EXPECT_EQ(brightness(), 1.0f);
}

TEST_F(BodyLoading, AnotherPlayersUncheckedLookFallsBackOnTheDefaults) {
    const std::shared_ptr<AvatarSavedData> defaults = Look(0);
    const std::shared_ptr<AvatarSavedData> unknown = Look(-3);
    unknown->accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)] = 424242;  // no such item
    const std::shared_ptr<AvatarSavedData> cut = Look(-4);
    // The lists end up with different lengths, 2, 0 and 1, so a loader that takes one list's size
    // for another's, or indexes by type alone, would run past an end.
    cut->accessoryIDs.resize(2);  // a look that carries fewer types than there are
    cut->blendshapeIDs.clear();
    cut->chromaIDs.resize(1);

    const auto shown = m_Manager->LoadPlayerAvatar(nullptr, unknown, 2, false);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Model()->GetAccessoryID(AccessoryType::Hat),
              defaults->accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)]);
    // The cut look loads on the same body without reading past its lists.
    EXPECT_EQ(m_Manager->LoadPlayerAvatar(nullptr, cut, 2, false), shown);
}

TEST_F(BodyLoading, TheCustomisationGuideUsesItsOwnSlotAndTheEditedLook) {
    LoadSave({Look(0), Look(3)});
    // Index 0 plays no part in this context: the body is expected in the customisation slot, and
    // slot 0 is checked to be empty below.
    const Engine::Ref<AvatarGuide> guide = NewGuide(AvatarGuide::Context::AvatarCustomization, 0);
    guide->GetGameObject()->SetActive(true);
    EXPECT_FALSE(m_Manager->GetAvatarController(AvatarManagerBase::c_CustomizationSlot));  // nothing is edited

    // Activation is what makes the guide look for an edited avatar, so it is turned off and on
    // around the new setup. The setup names id 3, the second look in the save, and the body must
    // carry that id.
    guide->GetGameObject()->SetActive(false);
    m_Manager->CustomizationSetup = std::make_shared<AvatarCustomizationSetup>(3, false);
    guide->GetGameObject()->SetActive(true);
    const auto edited = m_Manager->GetPlayerAvatarController(AvatarManagerBase::c_CustomizationSlot);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->Id(), 3);
    EXPECT_FALSE(m_Manager->GetAvatarController(0));

    // Players' guides show the player's chosen avatar; without one nothing.
    const Engine::Ref<AvatarGuide> player = NewGuide(AvatarGuide::Context::PlayerSelectedAvatar, 2);
    player->GetGameObject()->SetActive(true);
    EXPECT_FALSE(m_Manager->GetAvatarController(2));
    player->GetGameObject()->SetActive(false);
    // Player first, then avatar id: player 2 picks avatar 0, so slot 2 gets a controller whose
    // Id() is 0.
    m_Manager->SelectAvatarIDForPlayer(2, 0);
    player->GetGameObject()->SetActive(true);
    ASSERT_TRUE(m_Manager->GetPlayerAvatarController(2));
    EXPECT_EQ(m_Manager->GetPlayerAvatarController(2)->Id(), 0);

    guide->Unload();
    EXPECT_FALSE(m_Manager->GetAvatarController(AvatarManagerBase::c_CustomizationSlot));
}

TEST_F(BodyLoading, AnActorKeepsItsBodyAndAnUnknownActorIsReported) {
    const auto lumen = Engine::Assets::Load<Actor>("Tests/Actors#Lumen");
    const auto vesper = Engine::Assets::Load<Actor>("Tests/Actors#Vesper");
    // The fixture's manager has a loader for Lumen and none for Vesper, which decides the two
    // outcomes below.
    m_Manager->LoadActor(nullptr, lumen.Get(), 0);
    const std::shared_ptr<ActorAvatarController> body = m_Manager->GetActorAvatarController(0);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Id(), 31);
    // The lookup takes the name of the variable asset in the loader, not that of the actor it
    // points to.
    EXPECT_EQ(m_Manager->GetActorAvatarControllerByName("LumenVariable"), body);
    // Starts as Player so that finding Actor proves the call wrote its result.
    BaseAvatarController::AvatarType type = BaseAvatarController::AvatarType::Player;
    EXPECT_TRUE(m_Manager->TryGetAvatarType(0, type));
    EXPECT_EQ(type, BaseAvatarController::AvatarType::Actor);

    m_Manager->LoadActor(nullptr, lumen.Get(), 0);
    EXPECT_EQ(m_Manager->GetActorAvatarController(0), body);

    // 32 is Vesper's Id. The failed load also empties the slot, so Lumen's earlier body does not
    // stay behind.
    ExpectError("GenerateBody AvatarType.Actor failed - Id does not exist in the list : 32");
    m_Manager->LoadActor(nullptr, vesper.Get(), 0);
    EXPECT_FALSE(m_Manager->GetAvatarController(0));

    // A player's body takes the slot of an actor.
    m_Manager->LoadActor(nullptr, lumen.Get(), 0);
    ASSERT_TRUE(m_Manager->LoadPlayerAvatar(nullptr, Look(0), 0, false));
    EXPECT_TRUE(m_Manager->GetPlayerAvatarController(0));
}

TEST_F(BodyLoading, ARandomPreviewShowsOnTheBodyWhileTheLookKeepsTheModel) {
    Engine::Random::InitState(11);
    const std::shared_ptr<AvatarSavedData> look = Look(0);
    const auto controller = m_Manager->LoadPlayerAvatar(nullptr, look, 4, false);
    ASSERT_TRUE(controller);
    const std::shared_ptr<AvatarSavedData> drawn = std::make_shared<AvatarSavedData>(0);
    // With true as the last argument, the draw plays on the body already in slot 4, and the look
    // passed in ends with the accessories that body was loaded with, not with drawn ones.
    const Engine::RoutineHandle preview = m_Manager->StartRoutine(m_Manager->Randomize(nullptr, 4, drawn, true));
    ASSERT_TRUE(WaitUntil([&] { return !preview.IsRunning(); }, 5.0));
    EXPECT_EQ(drawn->accessoryIDs, look->accessoryIDs);
    EXPECT_EQ(m_Manager->GetPlayerAvatarController(4), controller);

    // On an empty slot a body is made for the draw and goes afterwards.
    const std::shared_ptr<AvatarSavedData> fresh = std::make_shared<AvatarSavedData>(7);
    const Engine::RoutineHandle draw = m_Manager->StartRoutine(m_Manager->Randomize(nullptr, 2, fresh, false));
    // Checked before waiting: the routine has made its body by the time StartRoutine returns.
    EXPECT_TRUE(m_Manager->GetPlayerAvatarController(2));
    ASSERT_TRUE(WaitUntil([&] { return !draw.IsRunning(); }, 5.0));
    EXPECT_FALSE(m_Manager->GetAvatarController(2));
    // Compared with an untouched look of the same id, to show that the draw wrote into this one.
    EXPECT_NE(fresh->accessoryIDs, std::make_shared<AvatarSavedData>(7)->accessoryIDs);
}

TEST_F(BodyLoading, EveryLoadColoursTheBodyByItsPlayer) {
    const std::shared_ptr<AvatarSavedData> look = Look(0);
    m_Manager->LoadPlayerAvatar(nullptr, look, 0, false);
    // After two loads the feedback must still hold two materials, hands then head; a load that
    // appended to the list would leave four.
    const auto controller = m_Manager->LoadPlayerAvatar(nullptr, look, 0, false);  // the body is reused
    ASSERT_TRUE(controller);
    const Engine::Ref<PlayerAvatarView> view = controller->View();
    const Engine::Ref<AvatarFeedback> feedback = view->GetGameObject()->GetComponent<AvatarFeedback>();
    ASSERT_EQ(feedback->Materials().size(), 2U);
    EXPECT_EQ(feedback->Materials()[0], view->HandsMaterial());
    EXPECT_EQ(feedback->Materials()[1], view->HeadMaterial());
    // The fixture's skin colour is #FF8000: FF gives 255 / 255 = 1, 80 gives 128 / 255, about
    // 0.502, and 00 gives 0.
    const Engine::Color orange(1.0f, 128.0f / 255.0f, 0.0f, 1.0f);
    EXPECT_EQ(view->HeadMaterial()->GetColor("FxFresnelColor"), orange);
    EXPECT_EQ(view->AvatarFxs->Main().StartColor, orange);
}

}  // namespace
}  // namespace Quorvel
