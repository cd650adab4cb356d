/*
 * Checks how the pools create, hand out, take back and drop their objects. A small component logs
 * the callbacks it receives, so the tests can tell a reused object from a new one, while parents,
 * active flags and the pools' own lists show where each object stands. The prefab pools of both
 * editions run side by side where they differ. The texture pool and the older-style object pooler
 * follow, each with its own rule for what counts as free.
 */
#include <gmock/gmock.h>

#include "game/pools/ObjectPooler.h"
#include "game/pools/PrefabPool.h"
#include "game/pools/RenderTexturePool.h"
#include "game/pools/zr2024/PrefabPool.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// Notes each step that its pool takes it through.
class Tile : public Engine::Behaviour, public IPoolable {
public:
    static void Describe(Engine::TypeBuilder<Tile>&) {}

    void OnCreate() override { steps += "create "; }
    void OnGet() override { steps += "get "; }
    void OnRelease() override { steps += "release "; }

    std::string steps;
};

// Registered during static initialisation, before a fixture adds a Tile.
const Engine::Registered<Tile> c_TileType;

class PoolTest : public Testing::EngineFixture {
protected:
    PoolTest() {
        prefab = Engine::GameObject::Create("Tile")->AddComponent<Tile>();
        shelf = Engine::GameObject::Create("Shelf")->GetTransform();
        board = Engine::GameObject::Create("Board")->GetTransform();
    }

    Engine::Ref<Tile> prefab;
    Engine::Ref<Engine::Transform> shelf;
    Engine::Ref<Engine::Transform> board;
};

TEST_F(PoolTest, ReusesWhatItTookBack) {
    PrefabPool<Tile> pool(prefab, shelf);
    const Engine::Ref<Tile> tile = pool.Get();
    EXPECT_EQ(tile->GetTransform()->Parent(), shelf.Get());
    EXPECT_EQ(tile->steps, "create get ");
    EXPECT_TRUE(tile->GetGameObject()->ActiveSelf());
    EXPECT_THAT(pool.ActiveElements(), testing::ElementsAre(tile));
    EXPECT_TRUE(pool.InactiveElements().empty());

    // Moved away on purpose, so that finding it under the shelf again shows that Release restores
    // the parent.
    tile->GetTransform()->SetParent(board.Get());
    EXPECT_TRUE(pool.Release(tile));
    EXPECT_EQ(tile->GetTransform()->Parent(), shelf.Get());
    EXPECT_FALSE(tile->GetGameObject()->ActiveSelf());
    // The tile is already back, so a second release is refused with an exception. The log below
    // shows that it adds no step.
    EXPECT_THROW(pool.Release(tile), std::invalid_argument);
    EXPECT_EQ(pool.Get(), tile);
    // The second Get reuses the tile, so there is no second "create".
    EXPECT_EQ(tile->steps, "create get release get ");

    pool.Release(tile);
    // Get then leaves the object as Release left it, switched off.
    pool.SetActivateOnGet(false);
    EXPECT_FALSE(pool.Get()->GetGameObject()->ActiveSelf());
}

TEST_F(PoolTest, GivesEverythingBackAtOnce) {
    PrefabPool<Tile> pool(prefab, shelf);
    ZR2024::PrefabPool<Tile> old(prefab, shelf);
    std::vector<Engine::Ref<Tile>> taken;
    // The two pools alternate in the list: even places hold tiles of the 2025 pool, odd places
    // those of the 2024 pool. The checks on taken[0] and taken[1] below depend on this order.
    for (int i = 0; i < 3; ++i) {
        taken.push_back(pool.Get());
        taken.push_back(old.Get());
    }
    pool.ReleaseAll();
    old.ReleaseAll();
    EXPECT_TRUE(pool.ActiveElements().empty());
    EXPECT_TRUE(old.ActiveElements().empty());
    EXPECT_EQ(pool.InactiveElements().size(), 3u);
    EXPECT_EQ(old.InactiveElements().size(), 3u);
    for (const Engine::Ref<Tile>& tile : taken) {
        EXPECT_EQ(tile->steps, "create get release ");
    }
    EXPECT_THROW(old.Release(taken[1]), std::invalid_argument);

    // The 2024 pool forgets what it drops; the 2025 one destroys it.
    old.Clear();
    pool.Clear();
    // A frame passes before the references are tested. A reference to a destroyed object tests
    // false, so taken[0] is gone while taken[1] lives on.
    Step(1);
    EXPECT_TRUE(taken[1]);
    EXPECT_FALSE(taken[0]);
}

// Clear destroys the texture lying in the pool and empties both lists, but the one handed out
// survives. It can still be released afterwards and is the next one given out, whereas a prefab
// pool throws for an element it does not count as active.
TEST_F(PoolTest, ClearingTexturesSparesThoseHandedOut) {
    RenderTexturePool pool(64, 64);
    const Engine::Ref<Engine::RenderTexture> held = pool.Get();
    const Engine::Ref<Engine::RenderTexture> out = pool.Get();
    EXPECT_EQ(out->Width(), 64);
    EXPECT_EQ(out->DepthBits(), 0);
    EXPECT_EQ(out->Wrap(), Engine::TextureWrapMode::Repeat);
    pool.Release(held);
    pool.Clear();
    Step(1);
    EXPECT_FALSE(held);
    EXPECT_TRUE(out);
    EXPECT_TRUE(pool.InactiveElements().empty());
    EXPECT_TRUE(pool.ActiveElements().empty());
    pool.Release(out);
    EXPECT_EQ(pool.Get(), out);
}

TEST_F(PoolTest, PoolerHandsOutTheFirstCopyThatIsOff) {
    const Engine::Ref<ObjectPooler> pooler = board->GetGameObject()->AddComponent<ObjectPooler>();
    pooler->pooledObject = prefab->GetGameObject();
    pooler->pooledAmount = 2;
    pooler->willGrow = false;
    // The settings come first because this call makes the copies, two of them here.
    pooler->InitQv();
    const auto& copies = pooler->PooledObjects();
    ASSERT_EQ(copies.size(), 2u);
    // The pooler judges a copy free by its active flag alone, so the caller has to switch on what
    // it takes. Until then the same copy would be offered again.
    copies[0]->SetActive(true);
    EXPECT_EQ(pooler->GetPooledObject(), copies[1]);
    copies[1]->SetActive(true);
    EXPECT_FALSE(pooler->GetPooledObject());
    pooler->willGrow = true;
    // Both copies are on, so this one is newly made. Its parent is the board because the pooler
    // sits on that object.
    EXPECT_EQ(pooler->GetPooledObject()->GetTransform()->Parent(), board.Get());
    pooler->ReleasePooledObject(copies[0]);
    EXPECT_FALSE(copies[0]->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel
