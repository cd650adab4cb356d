/*
 * Follows singletons from creation to destruction: plain managers that need a creator, behaviours
 * that exist once or once per edition, and debug components added on first use. The sample types
 * add next to nothing to their bases, so each test shows the rules of the base. Their namespace is
 * part of the expected log messages.
 */
#include "engine/scene/FrameLoop.h"
#include "framework/managers/DebugComponent.h"
#include "framework/managers/QBBehaviourManager.h"
#include "framework/managers/QBManager.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz::Samples {

struct ScoreManager : QBManager<ScoreManager> {};
struct Jukebox : QBBehaviourPersistantSingleton<Jukebox> {};
struct Inventory : QBBehaviourManager<Inventory> {
    // Gives each edition its own instance, so Instance is called with the edition.
    static constexpr bool c_PerEdition = true;
};
struct DC_Sample : DebugComponent<DC_Sample> {};

using SingletonTest = Testing::BaseFixture;

TEST_F(SingletonTest, APlainManagerNeedsACreatorAndGetsASceneObject) {
    EXPECT_FALSE(ScoreManager::Instance());
    EXPECT_TRUE(Logged("Contructor of type 'ZADidaz.Samples.ScoreManager' has not been defined"));
    // Despite the logged complaint this call supplies a creator, so Instance succeeds from here
    // on.
    ScoreManager::CreateInstance();
    EXPECT_TRUE(Logged("ScoreManager.CreateInstance() was called without being defined"));

    const auto first = ScoreManager::Instance();
    EXPECT_EQ(first, ScoreManager::Instance());
    const Engine::Ref<Engine::GameObject> object = first->SceneObject();
    EXPECT_EQ(object->Path(), "CoreSystems/ScoreManager");
    // Killing forgets the instance but leaves its scene object alive. Holding on to first also
    // keeps its address from being reused, which the comparison below depends on.
    ScoreManager::KillInstance();
    EXPECT_NE(first, ScoreManager::Instance());
    EXPECT_TRUE(object);
    first->Shutdown();
    // The object is checked after a frame step, since Shutdown alone is not expected to have
    // removed it yet.
    Engine::FrameLoop::Step();
    EXPECT_FALSE(object);
}

TEST_F(SingletonTest, ADuplicateLosesItsObjectUnlessThatCarriesMore) {
    const auto first = Engine::GameObject::Create("First")->AddComponent<Jukebox>();
    const auto bare = Engine::GameObject::Create("Bare");
    const auto busy = Engine::GameObject::Create("Busy");
    // This extra component is what saves the object: on Busy just the duplicate is removed, on
    // Bare the whole object goes.
    busy->AddComponent<QBBehaviour>();
    bare->AddComponent<Jukebox>();
    busy->AddComponent<Jukebox>();
    EXPECT_FALSE(bare);
    EXPECT_FALSE(busy->GetComponent<Jukebox>());
    EXPECT_EQ(Jukebox::Instance().Get(), first.Get());
    // Destroying the registered instance also clears the registration, and asking IsInstanciated
    // does not create a new one.
    Engine::DestroyImmediate(first);
    EXPECT_FALSE(Jukebox::IsInstanciated());
}

TEST_F(SingletonTest, OneMadeOnDemandOutlivesTheSceneAndRefusesALateOne) {
    const auto made = Jukebox::Instance();
    // Single mode replaces the open scene, which an instance made on demand has to survive.
    Engine::Scenes::Open("Next", {}, Engine::LoadSceneMode::Single);
    ASSERT_TRUE(made);
    Engine::GameObject::Create("Late")->AddComponent<Jukebox>();
    EXPECT_TRUE(Logged("Must wait behaviour awoken : ZADidaz.Samples.Jukebox"));
}

TEST_F(SingletonTest, EachEditionHasItsOwnManagerUnderCoreSystems) {
    const auto older = Inventory::Instance(Engine::Edition::ZR2024);
    const auto newer = Inventory::Instance(Engine::Edition::ZR2025);
    EXPECT_EQ(older->GetEdition(), Engine::Edition::ZR2024);
    EXPECT_EQ(newer->GetTransform()->Parent()->Name(), "CoreSystems");
    // Destroying one edition's manager clears that entry alone. InstanceIfAny is used to look,
    // because it does not create a replacement.
    Engine::DestroyImmediate(older->GetGameObject());
    EXPECT_FALSE(Inventory::InstanceIfAny(Engine::Edition::ZR2024));
    EXPECT_EQ(Inventory::InstanceIfAny(Engine::Edition::ZR2025).Get(), newer.Get());
    Engine::DestroyImmediate(newer->GetGameObject());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SingletonTest, AMissingDebugComponentIsAddedWithOneWarning) {
    EXPECT_EQ(DC_Sample::Inst()->Name(), "CoreSystems");
    // The second call finds the component added by the first, so the warning is not repeated.
    DC_Sample::Inst();
    EXPECT_EQ(CountLogged("Missing DebugComponent 'ZADidaz.Samples.DC_Sample'"), 1);
}

}  // namespace ZADidaz::Samples
