/*
 * Checks when a skinnable component applies its skin and how deep a copy of a skin goes. A
 * recording component stores each skin passed to UpdateSkin, so the first test can compare the
 * whole sequence of calls. The second test loads nested skins from content and compares a copy
 * with its source.
 */
#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "game/binding/skins/Skinnable.h"
#include "game/skins/ObjectSkin.h"
#include "game/skins/PlayerSkin.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::SkinBinding {
namespace {

/// Notes every skin that it is asked to apply.
class TintedTile : public Skinnable<ObjectSkin> {
public:
    static void Describe(Engine::TypeBuilder<TintedTile>&) {}

    void UpdateSkin(ObjectSkin* next) override { applied.push_back(next); }

    std::vector<const ObjectSkin*> applied;
};

// An object at namespace scope, so the component type is registered before the tests run.
const Engine::Registered<TintedTile> c_TintedTileType;

class SkinnableTest : public Testing::EngineFixture {};

TEST_F(SkinnableTest, AppliesItsSkinAtEveryEnableAndAssignment) {
    const auto object = Engine::GameObject::Create("Tile");
    object->SetActive(false);
    const auto tile = object->AddComponent<TintedTile>();
    object->SetActive(true);
    // The enable applies the skin even when none is set, so UpdateSkin has to cope with null.
    EXPECT_THAT(tile->applied, testing::ElementsAre(nullptr));

    const auto blue = Engine::DataAsset::CreateInstance<ObjectSkin>();
    // The same skin is applied twice, as an assignment is not compared with the current skin. The
    // new enable below then adds the fourth entry.
    tile->SetSkin(blue.Get());
    tile->SetSkin(blue.Get());
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_THAT(tile->applied, testing::ElementsAre(nullptr, blue.Get(), blue.Get(), blue.Get()));

    ISkinnable& anyKind = *tile;
    // Through the interface a skin of the wrong kind is accepted, but it counts as no skin: the
    // tile ends with null and applies null.
    anyKind.SetSkin(Engine::DataAsset::CreateInstance<PlayerSkin>().Get());
    EXPECT_EQ(tile->Skin(), nullptr);
    EXPECT_EQ(tile->applied.back(), nullptr);
}

TEST_F(SkinnableTest, ACopiedSkinHasMaterialsOfItsOwn) {
    AddContent("Data/Skins.yaml", R"(assets:
  Gem: {type: ObjectSkin, PlayerColor: {ConstantValue: "#FF00FF"}, Material: {type: Material}}
  Set: {type: ObjectSkin, ObjectSkinList: ["#Gem"]}
)");
    const auto set = Engine::Assets::Load<ObjectSkin>("Data/Skins#Set");
    ASSERT_TRUE(set);
    const auto copy = set->Instantiate().As<ObjectSkin>();
    ASSERT_EQ(copy->ObjectSkinList.size(), 1u);
    const auto& gem = set->ObjectSkinList[0];
    const auto& copiedGem = copy->ObjectSkinList[0];
    // Copying the outer skin also copies the skins in its list and their materials, so recolouring
    // the copy leaves the loaded asset alone.
    EXPECT_NE(copiedGem.Get(), gem.Get());
    ASSERT_TRUE(copiedGem->Material);
    EXPECT_NE(copiedGem->Material.Get(), gem->Material.Get());
    EXPECT_EQ(copiedGem->PlayerColor.Value(), Engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
}

}  // namespace
}  // namespace Quorvel::SkinBinding
