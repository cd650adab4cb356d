/*
 * Checks the avatar manager that loads bodies through asset references into numbered slots. A slot
 * is marked as loading from the request until its body is there, and a second request in that time
 * is dropped. A slot that already holds a body answers straight away with that body. Requests come
 * with a callback or as a routine, and the fixture supplies one player body, one actor body and
 * six slots.
 */
#include <gtest/gtest.h>

#include "avatar/controllers/ActorAvatarController.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/loaders/ActorAvatarLoaders.h"
#include "avatar/loaders/PlayerAvatarLoaders.h"
#include "avatar/manager/AvatarManagerAddressables.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/content/Assets.h"
#include "engine/scene/GameObject.h"
#include "game/career/Actor.h"
#include "tests/avatar/avatarmodel/LookFixture.h"

namespace Quorvel {
namespace {

class Addressables : public LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        // The scope covers the whole set-up, so the type names without an edition in the texts
        // below are resolved for 2025.
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        AllowErrors("RenderersValid");  // the stand-in body has no meshes
        AddContent("Tests/RefBody.yaml",
                   "name: RefBody\nPlayerAvatarView: {avatarBase: ./Base}\nchildren: [{name: Base}]\n");
        AddContent("Tests/RefActor.yaml", "name: RefActor\nActorAvatarView: {}\n");
        // The loader refers to its actor through a variable, and the variable points to Lumen in
        // the same file. Vesper exists as an actor but is left without a loader on purpose.
        AddContent("Tests/Actors.yaml", R"(
assets:
  Lumen: {type: Quorvel.Actor, Id: 31, ObjectID: actor-lumen}
  Vesper: {type: Quorvel.Actor, Id: 32, ObjectID: actor-vesper}
  LumenVariable: {type: ZR2025.Quorvel.DataAssets.Variables.ActorVariable, value: "#Lumen"}
)");
        // The slots are child transforms found by path, and a slot number is the position in
        // avatarSetups: slot 3 is ./S3.
        m_Manager = Build(R"(
name: AvatarManager
AvatarManagerAddressables:
  PlayerAvatarLoader: {Reference: Tests/RefBody}
  ActorAvatarLoaders: [{Actor: Tests/Actors#LumenVariable, Reference: Tests/RefActor}]
  avatarSetups: [{transform: ./S0}, {transform: ./S1}, {transform: ./S2}, {transform: ./S3}, {transform: ./S4},
                 {transform: ./S5}]
children: [{name: S0}, {name: S1}, {name: S2}, {name: S3}, {name: S4}, {name: S5}]
)")
                        ->GetComponent<AvatarManagerAddressables>()
                        .Get();
    }

    // A plain pointer without ownership; it stays usable only as long as the built object exists.
    AvatarManagerAddressables* m_Manager = nullptr;
};

TEST_F(Addressables, OneSlotIsNeverInstantiatedTwiceAtOnce) {
    const auto look = std::make_shared<AvatarSavedData>(1, AvatarSavedData(), *m_Catalogue);
    std::vector<std::string> answers;
    m_Manager->LoadPlayerAvatarAsync(nullptr, look, 1, false,
                                     [&](auto made) { answers.push_back(made ? "first" : "none"); });
    // No frame passes between the two requests, so the first is still loading when the second
    // arrives. The callback of the second is not kept for later either.
    m_Manager->LoadPlayerAvatarAsync(nullptr, look, 1, false, [&](auto) { answers.push_back("second"); });
    EXPECT_TRUE(m_Manager->IsLoading(1));
    ASSERT_TRUE(WaitUntil([&] { return !answers.empty(); }, 2.0));
    // Ten more frames give a late second answer the chance to show up before the list is compared.
    Step(10);
    EXPECT_EQ(answers, std::vector<std::string>{"first"});
    EXPECT_FALSE(m_Manager->IsLoading(1));
    const auto body = m_Manager->GetPlayerAvatarController(1);
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->IsEnabled());

    // A body in the slot is only loaded again, at once.
    m_Manager->LoadPlayerAvatarAsync(nullptr, look, 1, false,
                                     [&](auto made) { answers.push_back(made == body ? "again" : "other"); });
    EXPECT_EQ(answers.back(), "again");

    // The synchronous forms of this manager make nothing.
    EXPECT_FALSE(m_Manager->LoadPlayerAvatar(nullptr, look, 2, false));
    EXPECT_FALSE(m_Manager->GetAvatarController(2));
}

TEST_F(Addressables, TheRoutineFormFillsTheSlot) {
    const auto look = std::make_shared<AvatarSavedData>(4, AvatarSavedData(), *m_Catalogue);
    // The routine runs on the manager and has no callback, so the slot itself is where the result
    // is found.
    const Engine::RoutineHandle load =
        m_Manager->StartRoutine(m_Manager->LoadPlayerAvatarAsyncCoroutine(nullptr, look, 3, false));
    ASSERT_TRUE(WaitUntil([&] { return !load.IsRunning(); }, 2.0));
    ASSERT_TRUE(m_Manager->GetPlayerAvatarController(3));
    // The id 4 comes from the look and is independent of the slot number 3.
    EXPECT_EQ(m_Manager->GetPlayerAvatarController(3)->Id(), 4);
    EXPECT_FALSE(m_Manager->IsLoading(3));
}

TEST_F(Addressables, AnActorLoadTellsWhetherABodyWasMade) {
    const auto lumen = Engine::Assets::Load<Actor>("Tests/Actors#Lumen");
    const auto vesper = Engine::Assets::Load<Actor>("Tests/Actors#Vesper");
    std::vector<bool> made;
    const auto record = [&](bool instantiated) { made.push_back(instantiated); };
    m_Manager->LoadActorAsync(nullptr, lumen.Get(), 0, record);
    // The first load has to finish before the next request, so that the second one meets a filled
    // slot and not a loading one.
    ASSERT_TRUE(WaitUntil([&] { return !made.empty(); }, 2.0));
    // Lumen is already in slot 0, so this answers false at once, and the body there stays enabled.
    m_Manager->LoadActorAsync(nullptr, lumen.Get(), 0, record);
    m_Manager->LoadActorAsync(nullptr, vesper.Get(), 1, record);  // no loader serves it
    // False therefore has two meanings: the slot already had its body, or no loader matched the
    // actor. Looking at the slot's controller tells them apart.
    EXPECT_EQ(made, (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(m_Manager->GetActorAvatarController(0));
    EXPECT_TRUE(m_Manager->GetActorAvatarController(0)->IsEnabled());
    EXPECT_FALSE(m_Manager->GetAvatarController(1));
}

}  // namespace
}  // namespace Quorvel
