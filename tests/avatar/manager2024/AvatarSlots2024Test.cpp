/*
 * Checks the five body slots of the 2024 manager. Loading a look or an actor puts a body under the
 * slot's parent, keeps it when the same one is asked for again and replaces it otherwise. Guides
 * reach the manager through static events that carry the slot, and the manager finds the look to
 * show in the profiles. The fixture builds the manager on the first call of Manager(), so that
 * call must come before an event is raised. The last two tests cover the manager that loads bodies
 * over several frames.
 */
#include <gtest/gtest.h>

#include <optional>

#include "avatar/guide/zr2024/AvatarGuide.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/animators/AnimatorParameterSetter.h"
#include "game/career/zr2024/CareerContent.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/songs/GameSong.h"
#include "game/sound/microphone/MicrophoneAssign.h"
#include "tests/avatar/manager2024/Manager2024Fixture.h"

namespace Quorvel::ZR2024 {
namespace {

using AvatarSlots2024 = Manager2024Fixture;

TEST_F(AvatarSlots2024, ALookReusesTheBodyOfItsBaseAndReplacesAnother) {
    AvatarManager& manager = Manager();
    // The second argument is the genre, which picks the base: 1 selects Body1, the template whose
    // genreIndex is 1.
    const std::shared_ptr<AvatarSavedData> look = Look(0, 1);
    look->titleId = 0;

    AvatarRender* first = manager.LoadAvatar(nullptr, look, 2, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->genreIndex, 1);
    EXPECT_EQ(first->Type(), AvatarType::Base);
    EXPECT_EQ(first->GetTransform()->Parent().Get(), Child("Slot2").GetTransform());

    // The same base again only applies the look, also to a hidden body.
    manager.DisableAvatar(2);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(manager.LoadAvatar(nullptr, look, 2, false), first);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());

    look->genre = 0;
    const Engine::Ref<AvatarRender> second = manager.LoadAvatar(nullptr, look, 2, false);
    ASSERT_TRUE(second);
    // The first body is compared by address and not read, because by now it has been replaced.
    EXPECT_NE(second.Get(), first);
    EXPECT_EQ(second->genreIndex, 0);
    // One step lets the replaced body leave the slot. The parent's children are counted only after
    // that.
    Step(1);
    EXPECT_EQ(manager.GetAvatarRender(2), second.Get());
    EXPECT_EQ(Child("Slot2").GetTransform()->ChildCount(), 1);
}

TEST_F(AvatarSlots2024, ABaseOutsideTheTemplatesLeavesTheSlotEmpty) {
    AvatarManager& manager = Manager();
    // The slot is filled first, so that the failed load below is seen to empty it and not to leave
    // the old body standing.
    ASSERT_NE(manager.LoadAvatar(nullptr, Look(0, 0), 1, false), nullptr);
    // The fixture has two bases, 0 and 1, so 5 has no template. The error is announced before the
    // call that logs it.
    ExpectError("GenerateBody AvatarType.Base failed - Id does not exist : 5");
    EXPECT_EQ(manager.LoadAvatar(nullptr, Look(0, 5), 1, false), nullptr);
    EXPECT_EQ(manager.GetAvatar(1), nullptr);
    // Slots outside the five are empty, not a crash.
    EXPECT_EQ(manager.GetAvatarRender(-1), nullptr);
    EXPECT_EQ(manager.GetAvatarActor(5), nullptr);
    // There is no result to compare: the check is that the call returns.
    manager.DisableAvatar(9);
}

TEST_F(AvatarSlots2024, AnActorKeepsItsBodyAndIsFoundByName) {
    AvatarManager& manager = Manager();
    int placed = 0;
    AvatarManagerBase::onAvatarInstantiate().Subscribe(nullptr, [&](int slot) {
        EXPECT_EQ(slot, 3);
        ++placed;
    });
    manager.LoadActor(nullptr, &Ada(), 3);
    const Engine::Ref<AvatarActor> actor = manager.GetAvatarActor(3);
    ASSERT_TRUE(actor);
    // The id comes from the fixture's Ada.yaml, which the actor's body refers to through ActorVar.
    EXPECT_EQ(actor->Id(), 7);
    EXPECT_EQ(actor->Type(), AvatarType::Actor);
    // A slot holds either kind of body, and each getter answers only for its own kind. GetAvatar
    // returns whichever is there.
    EXPECT_EQ(manager.GetAvatarRender(3), nullptr);
    EXPECT_EQ(manager.GetAvatarActorByName(Ada().Name()), actor.Get());
    EXPECT_EQ(manager.GetAvatarActorByName("Nobody"), nullptr);

    manager.DisableAvatar(3);
    manager.LoadActor(nullptr, &Ada(), 3);
    EXPECT_EQ(manager.GetAvatarActor(3), actor.Get());
    EXPECT_TRUE(actor->GetGameObject()->ActiveSelf());
    // The event is raised for the reused body as well as for the new one, which makes 2.
    EXPECT_EQ(placed, 2);

    // A player look replaces the actor.
    ASSERT_NE(manager.LoadAvatar(nullptr, Look(0, 0), 3, false), nullptr);
    EXPECT_EQ(manager.GetAvatarActor(3), nullptr);
}

TEST_F(AvatarSlots2024, AnActorGuideAsksForAnActorWithoutObjectId) {
    // The call is made for its effect: the manager has to exist before the guide's event is
    // raised.
    Manager();
    ExpectError("GenerateBody AvatarType.Actor failed - Id does not exist in the list : 0");
    AvatarGuide::EnableAvatar().Raise(Child("Slot1").GetTransform(), 1, false, true);
    // The manager ends up with an actor whose id is 0. The fixture's only actor has id 7, so no
    // body matches and the slot stays empty.
    ASSERT_TRUE(Manager().currentActor);
    EXPECT_EQ(Manager().currentActor->Id(), 0);
    EXPECT_EQ(Manager().GetAvatar(1), nullptr);
}

TEST_F(AvatarSlots2024, GuidesShowTheProfilesLooks) {
    ProfileManager& profiles = *Build("name: Profiles\nZR2024.ProfileManager: {}")->GetComponent<ProfileManager>();
    profiles.InitQv();
    SaveGlobals& save = CurrentSave();
    save.saveSharedWritable.mainProfileData.avatarSavedDatas = {Look(0, 0), Look(1, 1)};
    // The selected look is the second one, with genre 1. Showing the first look of the list would
    // give genre 0 in slot 0.
    save.saveSharedWritable.mainProfileData.selectedLookId = 1;
    auto edited = std::make_shared<ProfileSaveData>(11, "Edited", true);
    auto guest = std::make_shared<ProfileSaveData>(12, "Guest", true);
    // Slot 0 shows the main profile and the guests follow in order, so "Edited" belongs to slot 1.
    // Slot 3 is left without a profile.
    save.saveAvatars.guestsProfilesData = {edited, guest};
    profiles.LoadProfiles();
    AvatarManager& manager = Manager();

    AvatarGuide::EnableAvatar().Raise(Child("Slot0").GetTransform(), 0, false, false);
    ASSERT_NE(manager.GetAvatarRender(0), nullptr);
    EXPECT_EQ(manager.GetAvatarRender(0)->genreIndex, 1);

    AvatarGuide::EnableAvatar().Raise(Child("Slot1").GetTransform(), 1, false, false);
    ASSERT_NE(manager.GetAvatarRender(1), nullptr);
    EXPECT_EQ(manager.GetAvatarRender(1)->genreIndex, 0);

    // The customisation guide shows the profile being edited.
    profiles.SetCustomizingProfileData(edited);
    edited->avatarSavedDatas.front()->genre = 1;
    // The third argument marks the customisation guide. It makes slot 0 show the look of the
    // edited profile, which otherwise belongs to slot 1.
    AvatarGuide::EnableAvatar().Raise(Child("Slot0").GetTransform(), 0, true, false);
    EXPECT_EQ(manager.GetAvatarRender(0)->genreIndex, 1);
    EXPECT_EQ(manager.GetAvatarRender(0)->GetTransform()->Parent().Get(), Child("Slot0").GetTransform());

    // A slot without a profile hides what it showed.
    manager.LoadAvatar(nullptr, Look(0, 0), 3, false);
    // The body loaded just before gives the event something to hide. The slot keeps it, only
    // inactive.
    AvatarGuide::EnableAvatar().Raise(Child("Slot3").GetTransform(), 3, false, false);
    EXPECT_FALSE(manager.GetAvatar(3)->GetGameObject()->ActiveSelf());

    AvatarGuide::DisableAvatar().Raise(1);
    EXPECT_FALSE(manager.GetAvatar(1)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(manager.GetAvatar(0)->GetGameObject()->ActiveSelf());
}

TEST_F(AvatarSlots2024, OneTurnOffsetServesEverySlot) {
    AvatarManager& manager = Manager();
    // The lights object only lends its transform here, as the guide whose rotation and scale the
    // slot copies.
    Engine::Transform& guide = *Child("Lights").GetTransform();
    guide.SetLocalEulerAngles(Engine::Vector3(0, 90, 0));
    guide.SetLocalScale(Engine::Vector3(2, 2, 2));
    manager.ApplyGuide(&guide, 1);
    Engine::Transform& parent = *Child("Slot1").GetTransform();
    EXPECT_NEAR(parent.LocalEulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(parent.LocalScale().x, 2, 1e-6);

    manager.RotateAvatar(1, 20, 30.0f);
    manager.RotateAvatar(1, 20, 30.0f);  // 40 would pass the limit
    EXPECT_FLOAT_EQ(manager.CurrentRotation(), 20);
    // The refused second turn leaves the offset at 20, and the slot stands at 90 - 20 = 70
    // degrees.
    EXPECT_NEAR(parent.LocalEulerAngles().y, 70, 1e-3);
    // Without a limit argument the same turn is accepted, and the offset becomes 20 + 20 = 40.
    manager.RotateAvatar(1, 20);
    EXPECT_FLOAT_EQ(manager.CurrentRotation(), 40);

    // The offset was built up on slot 1 and is reset through slot 2, since the slots share one
    // value.
    manager.ApplyGuide(nullptr, 2);
    EXPECT_FLOAT_EQ(manager.CurrentRotation(), 0);
}

TEST_F(AvatarSlots2024, ABodySingsTheCurrentSongsGenreWithTheSlotsMicrophone) {
    AvatarManager& manager = Manager();
    EXPECT_EQ(manager.GetOverrideController(Genre::Pop), nullptr);
    const auto pop = Engine::Create<Engine::AnimatorOverrideController>();
    const auto rock = Engine::Create<Engine::AnimatorOverrideController>();
    manager.overrideControllers = {{Genre::Pop, pop}, {Genre::Rock, rock}};
    EXPECT_EQ(manager.GetOverrideController(Genre::Rock), rock.Get());
    // A genre without an entry gets a fallback, here the controller for Pop, which is also the
    // first in the list. An empty list gives null, as checked above.
    EXPECT_EQ(manager.GetOverrideController(Genre::Latin), pop.Get());

    const auto game = Engine::GameObject::Create("QvGameManager2024")->AddComponent<GameManager>();
    GameManager::SetInstance(game.Get());
    const auto song = Engine::Create<GameSong>();
    // Rock differs from the fallback, so finding its controller on the actor shows that the song's
    // genre was read.
    song->Genre_ = Genre::Rock;
    game->CurrentGameSong = song;
    manager.LoadActor(nullptr, &Ada(), 3);
    const Engine::Ref<AvatarActor> actor = manager.GetAvatarActor(3);
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->overrideControllerIngame.Get(), rock.Get());
    // The slot's number becomes the microphone's id.
    EXPECT_EQ(actor->MicrophoneLips->MicrophoneId, 3);
    // The setter hangs under the slot and not inside the body, so loading has to point it at the
    // new body's animator.
    const auto setter =
        Child("Slot3").GetTransform()->Find("Setter")->GetGameObject()->GetComponent<AnimatorParameterSetter>();
    EXPECT_EQ(setter->Animator().Get(), actor->animator.Get());
    // The instance is static and would otherwise stay set after this test.
    GameManager::SetInstance(nullptr);
}

TEST_F(AvatarSlots2024, TheAsynchronousManagerTakesOneLoadPerSlotAtATime) {
    AvatarManagerAddressables& manager = AddressablesManager();
    int first = 0;
    int second = 0;
    AvatarRender* loaded = nullptr;
    manager.LoadAvatarAsync(nullptr, Look(0, 1), 2, false, [&](AvatarRender* render) {
        ++first;
        loaded = render;
    });
    // A request for a slot that is still loading is dropped, and its callback does not run.
    // Callers cannot count on an answer to each request.
    manager.LoadAvatarAsync(nullptr, Look(0, 1), 2, false, [&](AvatarRender*) { ++second; });
    EXPECT_TRUE(manager.IsLoading(2));
    EXPECT_EQ(first, 0);
    ASSERT_TRUE(WaitUntil([&] { return first == 1; }, 1));
    EXPECT_EQ(second, 0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->genreIndex, 1);
    EXPECT_EQ(manager.AvatarsAssetRef[2].Path(), "ZR2024/Test/Body1");
    EXPECT_FALSE(manager.IsLoading(2));

    // Reused at once for the same base.
    manager.LoadAvatarAsync(nullptr, Look(0, 1), 2, false, [&](AvatarRender* render) { EXPECT_EQ(render, loaded); });
    // Nothing was started for the body that is already there, so the slot is not loading even
    // right after the call.
    EXPECT_FALSE(manager.IsLoading(2));

    // The optional tells three cases apart: no callback yet, a callback with false and a callback
    // with true.
    std::optional<bool> actorLoaded;
    manager.LoadActorAsync(nullptr, &Ada(), 4, [&](bool made) { actorLoaded = made; });
    ASSERT_TRUE(WaitUntil([&] { return actorLoaded.has_value(); }, 1));
    EXPECT_TRUE(*actorLoaded);
    ASSERT_NE(manager.GetAvatarActor(4), nullptr);
    actorLoaded.reset();
    // Asking again for the actor that already stands in the slot brings no callback, even after
    // five steps.
    manager.LoadActorAsync(nullptr, &Ada(), 4, [&](bool made) { actorLoaded = made; });
    Step(5);
    EXPECT_FALSE(actorLoaded.has_value());

    // One call clears the look in slot 2 and the actor in slot 4. Both are gone after the next
    // step.
    manager.UnloadAvatars(0);
    Step(1);
    EXPECT_EQ(manager.GetAvatar(2), nullptr);
    EXPECT_EQ(manager.GetAvatar(4), nullptr);
}

TEST_F(AvatarSlots2024, TheAsynchronousManagerCallsBackWithNothingForAMissingBody) {
    AvatarManagerAddressables& manager = AddressablesManager();
    ExpectError("GenerateBody AvatarType.Base failed - Id does not exist : 4");
    int calls = 0;
    manager.LoadAvatarAsync(nullptr, Look(0, 4), 1, false, [&](AvatarRender* render) {
        EXPECT_EQ(render, nullptr);
        ++calls;
    });
    // The failure is reported inside the call, before any step, whereas the successful load above
    // needed a wait. The callback must be ready to run before LoadAvatarAsync returns.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(manager.IsLoading(1));
    // Its synchronous operations are the base's, which make nothing.
    EXPECT_EQ(manager.LoadAvatar(nullptr, Look(0, 0), 1, false), nullptr);
}

}  // namespace
}  // namespace Quorvel::ZR2024
