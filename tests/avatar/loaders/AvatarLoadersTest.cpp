/*
 * Checks the loaders that turn a body template into a controller, for players and for actors. One
 * kind copies a template it holds, the other instantiates through an asset reference that the
 * controller then keeps until it is unloaded. Loading works as a direct call, as a call with a
 * callback or as a routine, and the loader remembers the latest controller. Each test places its
 * bodies under one slot transform, so the slot's children show what was created.
 */
#include <gtest/gtest.h>

#include "avatar/controllers/ActorAvatarController.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/loaders/ActorAvatarLoaders.h"
#include "avatar/loaders/PlayerAvatarLoaders.h"
#include "avatar/view/ActorAvatarView.h"
#include "engine/content/Assets.h"
#include "engine/scene/GameObject.h"
#include "tests/avatar/view/ViewFixture.h"

namespace Quorvel {
namespace {

/// Bodies to load: one with a player view, an actor's, and a template without any view.
class AvatarLoadersTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The view refers to its child by the path ./Base, so the child has to be part of the same
        // template.
        AddContent(
            "Test/PlayerBody.yaml",
            "name: PlayerBody\nPlayerAvatarView: {avatarBase: ./Base}\nchildren: [{name: Base, Transform: {}}]\n");
        AddContent("Test/ActorBody.yaml", "name: ActorBody\nActorAvatarView: {}\n");
        // This body can be instantiated, but a loader finds no view on it, which is a different
        // failure from a reference to content that does not exist.
        AddContent("Test/NoView.yaml", "name: NoView\nTransform: {}\n");
        m_Slot = Engine::GameObject::Create("Slot")->GetTransform();
    }

    // The number 2 comes back as the controller's id, and the hair shows whether the accessories
    // were carried over into its model.
    AvatarSavedData Look() const {
        AvatarSavedData look(2);
        // The accessory ids are stored by position, so the type is cast to an index.
        look.accessoryIDs[static_cast<std::size_t>(AccessoryType::Hairs)] = Id("HA_Bob");
        return look;
    }

    // A plain pointer that does not keep the slot alive. The loaders use it as the parent of new
    // bodies.
    Engine::Transform* m_Slot = nullptr;
};

TEST_F(AvatarLoadersTest, ATemplateLoaderGivesAControllerWithTheLookOnAnUnbuiltBody) {
    const auto loader = std::make_shared<PlayerAvatarLoader>();
    // The loader holds the view component of the template and not the template object itself.
    loader->Prefab = Engine::Assets::Load<Engine::GameObject>("Test/PlayerBody")->GetComponent<PlayerAvatarView>();
    const std::shared_ptr<PlayerAvatarController> controller = loader->LoadAvatar(Look(), m_Slot, m_Baker.Get());
    ASSERT_TRUE(controller);
    EXPECT_EQ(loader->Controller(), controller);
    EXPECT_EQ(controller->Id(), 2);
    EXPECT_EQ(controller->Model()->GetAccessoryID(AccessoryType::Hairs), Id("HA_Bob"));
    // The hair is in the model, but no prop is on the body yet: loading stores the look and
    // initialises the view without dressing it.
    EXPECT_TRUE(controller->View()->EquippedProps().empty());
    EXPECT_TRUE(controller->View()->IsInit());
    EXPECT_EQ(controller->View()->GetTransform()->Parent(), m_Slot);
    // A copy of a held template has no asset reference to give back, unlike the bodies of the
    // reference loader in the next test.
    EXPECT_FALSE(controller->AssetReference());

    // The reference is taken before unloading, while the view can still be reached. It turns false
    // once the body is destroyed, which is checked after one frame.
    const Engine::Ref<Engine::GameObject> body = controller->View()->GetGameObject();
    controller->Unload();
    Step(1);
    EXPECT_FALSE(body);
    EXPECT_FALSE(controller->IsEnabled());
}

TEST_F(AvatarLoadersTest, AReferenceLoaderHandsItsBodyBackOnUnload) {
    // Other content may already be open, so the count is compared with its value at the start and
    // not with zero.
    const std::size_t openBefore = Engine::AssetOperation::OpenCount();
    const auto loader = std::make_shared<PlayerAvatarReferenceLoader>();
    loader->Reference = Engine::AssetReference("Test/PlayerBody");
    const std::shared_ptr<PlayerAvatarController> controller = loader->LoadAvatar(Look(), m_Slot, m_Baker.Get());
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->AssetReference());
    EXPECT_GT(Engine::AssetOperation::OpenCount(), openBefore);

    const Engine::Ref<Engine::GameObject> body = controller->View()->GetGameObject();
    controller->Unload();
    Step(1);
    EXPECT_FALSE(body);
    // Unloading has to release the asset operation as well as destroy the body; a count still
    // above the start would mean that the content stays open.
    EXPECT_EQ(Engine::AssetOperation::OpenCount(), openBefore);
}

TEST_F(AvatarLoadersTest, AnInstanceWithoutAViewGivesNothingAndKeepsTheLastController) {
    const auto loader = std::make_shared<PlayerAvatarReferenceLoader>();
    loader->Reference = Engine::AssetReference("Test/PlayerBody");
    const std::shared_ptr<PlayerAvatarController> first = loader->LoadAvatar(Look(), m_Slot, m_Baker.Get());
    loader->Reference = Engine::AssetReference("Test/NoView");
    // The direct call returns null and leaves the earlier controller in place, so a caller has to
    // look at the result and not at Controller() to learn whether this load worked.
    EXPECT_FALSE(loader->LoadAvatar(Look(), m_Slot, m_Baker.Get()));
    EXPECT_EQ(loader->Controller(), first);
    // The two children are the first body and the new instance without a view.
    EXPECT_EQ(m_Slot->ChildCount(), 2) << "the instance is left as it is";
}

TEST_F(AvatarLoadersTest, TheAsynchronousFormsReportWhatTheyMade) {
    const auto loader = std::make_shared<PlayerAvatarReferenceLoader>();
    loader->Reference = Engine::AssetReference("Test/PlayerBody");
    const auto look = std::make_shared<AvatarSavedData>(Look());
    std::vector<std::shared_ptr<PlayerAvatarController>> answers;
    // This form hands its result to the callback in a later frame, so the list is still empty when
    // the call returns.
    loader->LoadAvatarAsync(look, m_Slot, m_Baker,
                            [&](std::shared_ptr<PlayerAvatarController> made) { answers.push_back(std::move(made)); });
    EXPECT_TRUE(answers.empty()) << "it returns at once";
    ASSERT_TRUE(WaitUntil([&] { return !answers.empty(); }, 1.0));
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(loader->Controller(), answers[0]);

    // A routine on a reference that makes nothing ends with no controller, though the last load had set one.
    AllowErrors();
    loader->Reference = Engine::AssetReference("Test/Missing");
    // The routine form takes no callback. The result is read from the loader once the routine has
    // ended.
    const Engine::RoutineHandle routine =
        Engine::Routines::Start(nullptr, loader->LoadAvatarAsync(look, m_Slot, m_Baker));
    ASSERT_TRUE(WaitUntil([&] { return !routine.IsRunning(); }, 1.0));
    // Here the failed load clears the controller, whereas the direct call on a body without a view
    // kept the earlier one.
    EXPECT_FALSE(loader->Controller());

    loader->LoadAvatarAsync(look, m_Slot, m_Baker,
                            [&](std::shared_ptr<PlayerAvatarController> made) { answers.push_back(std::move(made)); });
    ASSERT_TRUE(WaitUntil([&] { return answers.size() == 2; }, 1.0));
    // The callback still runs when the load fails, with null, so a caller waiting for an answer is
    // not left hanging.
    EXPECT_FALSE(answers[1]);
}

TEST_F(AvatarLoadersTest, ActorLoadersMakeActorControllers) {
    const auto held = std::make_shared<ActorAvatarLoader>();
    held->Prefab = Engine::Assets::Load<Engine::GameObject>("Test/ActorBody")->GetComponent<ActorAvatarView>();
    // An actor loader needs only the parent: it takes neither a look nor a baker.
    const std::shared_ptr<ActorAvatarController> actor = held->LoadAvatar(m_Slot);
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->Type(), BaseAvatarController::AvatarType::Actor);
    EXPECT_EQ(actor->Id(), 0) << "no actor is set";
    EXPECT_TRUE(actor->View());

    const auto referenced = std::make_shared<ActorAvatarReferenceLoader>();
    referenced->Reference = Engine::AssetReference("Test/ActorBody");
    const Engine::RoutineHandle routine = Engine::Routines::Start(nullptr, referenced->LoadAvatarAsync(m_Slot));
    ASSERT_TRUE(WaitUntil([&] { return !routine.IsRunning(); }, 1.0));
    ASSERT_TRUE(referenced->Controller());
    // As with players, a body made through a reference carries that reference on its controller.
    EXPECT_TRUE(referenced->Controller()->AssetReference());
}

}  // namespace
}  // namespace Quorvel
