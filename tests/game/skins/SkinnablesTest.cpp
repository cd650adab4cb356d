/*
 * Checks how skins, which are data assets, pass their colours, sprites and materials to the
 * components that show them. Each test fills a skin, attaches the matching component to a new
 * object, applies the skin with SetSkin or UpdateSkin, and compares the component's values with
 * the skin's. What gets copied depends on the kind of skin, and for players also on the flag that
 * picks the secondary colour. One test instead copies a whole Skin and checks that the copy owns
 * its parts.
 */
#include <gmock/gmock.h>

#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/skins/NoteSkinnable.h"
#include "game/skins/PlayerSkinnable.h"
#include "game/skins/zr2024/NoteSkin.h"
#include "game/skins/zr2024/PlayerSkin.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using SkinnablesTest = Testing::EngineFixture;

const Engine::Color c_Red{1.0f, 0.0f, 0.0f};
const Engine::Color c_Blue{0.0f, 0.0f, 1.0f};

template <class T>
Engine::Ref<T> Carried() {
    // A component lives on a game object, so each one gets a carrier of its own and no two tests
    // share one.
    return Engine::GameObject::Create("Carrier")->AddComponent<T>();
}

TEST_F(SkinnablesTest, ANoteTakesTheTextMaterialOfANoteSkinOnly) {
    const auto plain = Engine::DataAsset::CreateInstance<ObjectSkin>();
    plain->PlayerColor.SetValue(c_Red);
    plain->Sprite.SetValue(Engine::Create<Engine::Sprite>());
    plain->Material = Engine::Create<Engine::Material>();
    const auto note = Carried<NoteSkinnable>();
    const auto earlier = Engine::Create<Engine::Material>();
    // Set beforehand so that the test can tell "left alone" from "cleared" after a plain skin is
    // applied.
    note->_textMat.SetValue(earlier);

    note->SetSkin(plain.Get());
    EXPECT_EQ(note->_color.Value(), c_Red);
    EXPECT_EQ(note->_sprite.Value().Get(), plain->Sprite.Value().Get());
    EXPECT_EQ(note->_mat.Value().Get(), plain->Material.Get());
    EXPECT_EQ(note->_textMat.Value().Get(), earlier.Get());
    // Skin() answers only for a NoteSkin, so it is null here even though the plain skin's colour,
    // sprite and material have been taken.
    EXPECT_EQ(note->Skin(), nullptr);

    const auto noteSkin = Engine::DataAsset::CreateInstance<NoteSkin>();
    noteSkin->TextMaterial = Engine::Create<Engine::Material>();
    note->SetSkin(noteSkin.Get());
    EXPECT_EQ(note->_textMat.Value().Get(), noteSkin->TextMaterial.Get());
    EXPECT_EQ(note->Skin(), noteSkin.Get());

    // The null gets a pointer type by the cast. Applying it is allowed and keeps the text material
    // of the skin before.
    note->SetSkin(static_cast<ObjectSkin*>(nullptr));
    EXPECT_EQ(note->_textMat.Value().Get(), noteSkin->TextMaterial.Get());
}

TEST_F(SkinnablesTest, ACopiedSkinCopiesItsObjectSkinsInOrder) {
    const auto skin = Engine::DataAsset::CreateInstance<Skin>();
    const auto first = Engine::DataAsset::CreateInstance<ObjectSkin>();
    const auto second = Engine::DataAsset::CreateInstance<ObjectSkin>();
    first->PlayerColor.SetValue(c_Red);
    second->PlayerColor.SetValue(c_Blue);
    skin->ObjectSkinList = {first, second};

    const Engine::Ref<Skin> copy = skin->Instantiate();
    ASSERT_EQ(copy->ObjectSkinList.size(), 2u);
    // The copy is deep: the list holds new object skins, not pointers to the old ones, so a later
    // change to the copy's colours can't reach the original. The different colours prove the
    // order, and the last two checks prove that the source list still holds its own skins.
    EXPECT_NE(copy->ObjectSkinList[0].Get(), first.Get());
    EXPECT_EQ(copy->ObjectSkinList[0]->PlayerColor.Value(), c_Red);
    EXPECT_EQ(copy->ObjectSkinList[1]->PlayerColor.Value(), c_Blue);
    EXPECT_EQ(skin->ObjectSkinList[0].Get(), first.Get());
    EXPECT_EQ(skin->ObjectSkinList[1].Get(), second.Get());
}

TEST_F(SkinnablesTest, APlayerTakesItsMainOrItsSecondaryColour) {
    const auto skin = Engine::DataAsset::CreateInstance<PlayerSkin>();
    skin->PlayerMainColor.SetValue(c_Red);
    skin->PlayerSecondaryColor.SetValue(c_Blue);
    const auto player = Carried<PlayerSkinnable>();
    player->SetSkin(skin.Get());
    // SetSkin without a flag means the main colour; UpdateSkin with true swaps in the secondary
    // one from the same skin.
    EXPECT_EQ(player->_color.Value(), c_Red);
    player->UpdateSkin(skin.Get(), true);
    EXPECT_EQ(player->_color.Value(), c_Blue);
}

TEST_F(SkinnablesTest, The2024PlayerPushesAllButTheNameTerm) {
    const auto skin = Engine::DataAsset::CreateInstance<ZR2024::PlayerSkin>();
    skin->mainColor.SetValue(c_Red);
    skin->secondaryColor.SetValue(c_Blue);
    skin->playerName.SetValue(std::string("Mira"));
    skin->pName.SetValue(Term("Players/One"));
    skin->noteMaterialRemakable = Engine::Create<Engine::Material>();
    skin->mainColorHDR = Engine::Color(2.0f, 1.0f, 0.5f);
    const auto player = Carried<ZR2024::PlayerSkinnable>();
    player->SetSkin(skin.Get());
    EXPECT_EQ(player->mainColor.Value(), c_Red);
    EXPECT_EQ(player->playerName.Value(), std::optional<std::string>("Mira"));
    EXPECT_EQ(player->noteRemarkableMat.Value().Get(), skin->noteMaterialRemakable.Get());
    EXPECT_EQ(player->mainColorHDR, skin->mainColorHDR);
    // The skin's pName is "Players/One", yet the component's term stays empty, since SetSkin
    // doesn't pass it on. Code that needs the term has to set it another way.
    EXPECT_EQ(static_cast<const std::string&>(player->pName.Value()), "");
    player->UpdateSkin(skin.Get(), true);
    EXPECT_EQ(player->mainColor.Value(), c_Blue);

    const auto noteSkin = Engine::DataAsset::CreateInstance<ZR2024::NoteSkin>();
    // Here the colour is a separate variable asset that the skin refers to, so it has to be
    // created before a value can be set. The note ends up with the value, not the asset.
    noteSkin->mainColor = Engine::DataAsset::CreateInstance<DataAssets::Variables::ColorVariable>();
    noteSkin->mainColor->SetValue(c_Blue);
    const auto note = Carried<ZR2024::NoteSkinnable>();
    note->SetSkin(noteSkin.Get());
    EXPECT_EQ(note->mainColor.Value(), c_Blue);
}

}  // namespace
}  // namespace Quorvel
