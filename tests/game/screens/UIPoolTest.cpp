/*
 * Tests the pools that lend out copies of a template object. Get finds a free copy, Apply takes it
 * by switching it on and placing it, and Release, TmpRelease or Dispose hand copies back in
 * different ways. A copy counts as free when it is inactive, so Get without Apply reserves
 * nothing.
 */
#include <gtest/gtest.h>

#include "game/screens/ui/UIPoolers.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class UIPoolTest : public Testing::EngineFixture {
protected:
    UIPoolTest() {
        hint = Engine::GameObject::Create("Hint");
        hint->SetActive(false);
        bar = Engine::GameObject::Create("Bar")->GetTransform();
        const Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create("Pools");
        // The holder is off while the pools are filled in and registered; switching it on at the
        // end brings up the registry and the two prepared copies.
        holder->SetActive(false);
        const Engine::Ref<UIPool> left = holder->AddComponent<UIPool>();
        left->Id = "Left Helper";
        left->prefab = hint;
        left->ParentPool = bar;
        left->pooledAmount = 2;
        // Gets neither an amount nor a parent, so it begins empty and makes its first copy on
        // request.
        const Engine::Ref<UIPool> lazy = Engine::GameObject::Create("Lazy")->AddComponent<UIPool>();
        lazy->Id = "Lazy";
        lazy->prefab = hint;
        registry = holder->AddComponent<UIPoolers>();
        registry->gameObjectPools = {left, lazy};
        holder->SetActive(true);
        pool = left;
    }

    Engine::Ref<Engine::GameObject> hint;
    Engine::Ref<Engine::Transform> bar;
    Engine::Ref<UIPoolers> registry;
    Engine::Ref<UIPool> pool;
};

TEST_F(UIPoolTest, HandsOutFreeCopiesPlacesThemAndTakesThemBack) {
    EXPECT_EQ(UIPoolers::Instance(), registry);
    ASSERT_EQ(pool->ObjectPool().size(), 2u);
    const Engine::Ref<Engine::GameObject> first = UIPoolers::Get("Left Helper");
    EXPECT_EQ(UIPoolers::Get("Left Helper"), first) << "a copy not yet applied is still free";
    UIPoolers::Apply("Left Helper", first.Get(), false);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform()->Parent(), bar.Get());

    const Engine::Ref<Engine::GameObject> second = UIPoolers::Get("Left Helper");
    EXPECT_NE(second, first);
    UIPoolers::Apply("Left Helper", second.Get(), false);
    // TmpRelease leaves the copy active, so both existing copies remain taken and the next Get has
    // to make a third.
    UIPoolers::TmpRelease("Left Helper", first.Get());
    EXPECT_TRUE(first->ActiveSelf()) << "a copy taken back for a new layout stays taken";
    const Engine::Ref<Engine::GameObject> third = UIPoolers::Get("Left Helper");
    EXPECT_EQ(pool->ObjectPool().size(), 3u) << "a growing pool makes a copy when none is free";

    UIPoolers::Apply("Left Helper", third.Get(), false);
    second->SetActive(false);
    EXPECT_EQ(UIPoolers::Get("Left Helper"), second) << "a copy switched off elsewhere is free again";

    // Dispose switches the copies off and moves them from the bar back under the pool. The search
    // then begins at the front again and returns `first`.
    UIPoolers::Dispose("Left Helper");
    for (const Engine::Ref<Engine::GameObject>& each : pool->ObjectPool()) {
        EXPECT_FALSE(each->ActiveSelf());
        EXPECT_EQ(each->GetTransform()->Parent(), pool->GetTransform());
    }
    EXPECT_EQ(UIPoolers::Get("Left Helper"), first);
}

TEST_F(UIPoolTest, AnEmptyPoolGrowsOnDemandAndUnknownPoolsGiveNothing) {
    const Engine::Ref<UIPool> lazy = registry->GetSceneObjectPool("Lazy");
    EXPECT_TRUE(lazy->ObjectPool().empty());
    EXPECT_TRUE(UIPoolers::Get("Lazy"));
    EXPECT_EQ(lazy->ObjectPool().size(), 1u);

    pool->willGrow = false;
    // Each Get is followed by Apply, since two Gets in a row would return the same copy. With both
    // copies taken and growth off, the third request yields null.
    UIPoolers::Apply("Left Helper", UIPoolers::Get("Left Helper").Get(), false);
    UIPoolers::Apply("Left Helper", UIPoolers::Get("Left Helper").Get(), false);
    EXPECT_FALSE(UIPoolers::Get("Left Helper"));
    EXPECT_FALSE(UIPoolers::Get("left helper")) << "names are matched exactly";
    // Releasing into an unknown pool must simply return. The registry is also kept per edition, so
    // the one made here is not found under 2024.
    UIPoolers::Release("Missing", hint.Get());
    EXPECT_FALSE(UIPoolers::Instance(Engine::Edition::ZR2024));
}

}  // namespace
}  // namespace Quorvel
