/*
 * Tries the 2024 avatar asset types through content that the tests write themselves: each adds
 * small YAML documents under ZR2024/Test, loads entries by path and "#name", and checks the
 * objects that come back. The fixture keeps the 2024 edition in force throughout, so no test opens
 * a scope of its own. Covered are the type names that content may use, change events, the wrapping
 * avatar list, level rewards, the picture linker and the table of background kinds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatar/assets/zr2024/AvatarAsset.h"
#include "avatar/assets/zr2024/AvatarAssetFamilies.h"
#include "avatar/assets/zr2024/AvatarAssetTextureLinker.h"
#include "avatar/assets/zr2024/AvatarList.h"
#include "avatar/assets/zr2024/AvatarRewardsDatabase.h"
#include "avatar/assets/zr2024/BackgroundTables.h"
#include "avatar/personalization/zr2024/Accessory.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/core/reflection/TypeInfo.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/binding/events/GameEvent.h"
#include "game/binding/events/IEventListener.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

class AvatarAssets2024 : public Testing::EngineFixture {
protected:
    // Being a member, the scope starts before SetUp runs and lasts until the fixture is destroyed,
    // so it covers the whole test.
    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
};

// Notes what the watched variable holds at each raise of its event.
class Watcher : public Engine::DataAsset, public Event::IEventListener {
public:
    int Order() const override { return 0; }
    // Reads the variable during the raise itself, so a noted value also shows that it was stored
    // before the event went out.
    void OnEventRaised() override { seen.push_back(variable->Value()); }

    // Has to be set before the watcher is registered, as each raise reads through it.
    Engine::Ref<DataAssets::Variables::AccessoryOnChangeVariable> variable;
    std::vector<std::shared_ptr<Accessory>> seen;
};

// Each kind of name is proved in its own way: records by a lookup among the registered types,
// assets by loading a one-line document, linkers by building an object tree that carries them.
TEST_F(AvatarAssets2024, ContentNamesEveryMemberOfTheFamilies) {
    // Each item stands for a family of names. "Accessory" gives the assets AccessoryVariable,
    // AccessoryOnChangeVariable, AccessoryList and AccessoryVariableList, the record
    // AccessoryReference and, further down, the component AccessoryLinker. The suffixes are added
    // blindly, so "AccessoriesList" also yields AccessoriesListList.
    const std::vector<std::string> items = {
        "AccessoriesList",         "Accessory",           "AvatarSkin", "Chroma",
        "PersonalizableAnimation", "PersonalizableTitle", "TextureASN", "AvatarAsset"};
    std::vector<std::string> assets;
    std::vector<std::string> records;
    for (const std::string& item : items) {
        for (const char* member : {"Variable", "OnChangeVariable"}) {
            assets.push_back("ZR2024.Quorvel.DataAssets.Variables." + item + member);
        }
        records.push_back("ZR2024.Quorvel.DataAssets.Variables." + item + "Reference");
        assets.push_back("ZR2024.Quorvel.DataAssets.Collections." + item + "List");
        assets.push_back("ZR2024.Quorvel.DataAssets.Collections." + item + "VariableList");
    }
    // These two have variables, a reference and a linker but no list names here, which is why they
    // stay out of the loop above.
    for (const char* item : {"Background", "BackgroundType"}) {
        for (const char* member : {"Variable", "OnChangeVariable"}) {
            assets.push_back(std::string("ZR2024.Quorvel.DataAssets.Variables.") + item + member);
        }
        records.push_back(std::string("ZR2024.Quorvel.DataAssets.Variables.") + item + "Reference");
    }
    records.emplace_back("ZR2024.Quorvel.DataAssets.Collections.KeyValueBackgroundBackgroundType");
    records.emplace_back("ZR2024.Quorvel.DataAssets.Collections.KeyValueBackgroundSprite");
    for (const std::string& record : records) {
        EXPECT_NE(Engine::Types::Find(record, Engine::Edition::ZR2024), nullptr) << record;
    }
    for (const char* other : {"ZR2024.Quorvel.DataAssets.AvatarAsset", "ZR2024.Quorvel.DataAssets.AvatarAssetSolo",
                              "ZR2024.AvatarList", "ZR2024.Quorvel.DataAssets.Collections.AvatarRewardsDatabase",
                              "ZR2024.Quorvel.DataAssets.Variables.AvatarReward",
                              "ZR2024.Quorvel.DataAssets.Collections.BackgroundTypeByBackgroundDictionary",
                              "ZR2024.Quorvel.DataAssets.Collections.SpriteByBackgroundDictionary"}) {
        assets.emplace_back(other);
    }
    for (std::size_t i = 0; i < assets.size(); ++i) {
        // The index makes each path unique, so a load cannot come back with the asset of an
        // earlier name.
        const std::string path = "ZR2024/Test/Family" + std::to_string(i);
        AddContent(path + ".yaml", "type: " + assets[i] + "\n");
        EXPECT_TRUE(Engine::Assets::Load<Engine::Object>(path)) << assets[i];
    }

    std::string components = "name: Linkers\nchildren:\n";
    for (const std::string& item : items) {
        components += "  - {name: " + item + ", ZR2024.Quorvel.DataAssets.Variables." + item + "Linker: {}}\n";
    }
    for (const char* other :
         {"ZR2024.Quorvel.DataAssets.Variables.BackgroundLinker",
          "ZR2024.Quorvel.DataAssets.Variables.BackgroundTypeLinker", "ZR2024.AvatarAssetTextureLinker",
          "ZR2024.Quorvel.DataAssets.Collections.BackgroundTypeByBackgroundDictionaryGetter",
          "ZR2024.Quorvel.DataAssets.Collections.SpriteByBackgroundDictionaryGetter"}) {
        components += "  - {name: " + std::string(other) + ", " + other + ": {enabled: false}}\n";
    }
    EXPECT_TRUE(Build(components));
}

TEST_F(AvatarAssets2024, AnItemOnChangeVariableRaisesOnlyForAnotherObject) {
    // A name after "#" without a path points to an entry of the same document, so Worn gets
    // Changed as its event.
    AddContent("ZR2024/Test/Worn.yaml", R"(assets:
  Worn: {type: ZR2024.Quorvel.DataAssets.Variables.AccessoryOnChangeVariable, OnValueChange: "#Changed"}
  Changed: {type: GameEvent}
)");
    auto variable = Engine::Assets::Load<DataAssets::Variables::AccessoryOnChangeVariable>("ZR2024/Test/Worn#Worn");
    ASSERT_TRUE(variable);
    const auto hat = std::make_shared<Accessory>();
    const auto copy = std::make_shared<Accessory>(*hat);
    const Engine::Ref<Watcher> watcher = Engine::DataAsset::CreateInstance<Watcher>();
    watcher->variable = variable;
    variable->OnValueChangeGetter()->RegisterListener(watcher.Get());
    const std::vector<std::shared_ptr<Accessory>>& seen = watcher->seen;

    // Three calls, two raises: the first puts hat in place, the second brings the same pointer and
    // stays silent, and the third brings another address and raises again.
    variable->SetValue(hat);
    variable->SetValue(hat);
    variable->SetValue(copy);  // equal fields, another object
    // Shared pointers compare by address, so this equality tells hat from copy although their
    // fields match.
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<Accessory>>{hat, copy}));

    // Without an event the value still changes, but the watcher hears nothing and its count stays
    // at 2.
    variable->SetOnValueChange(nullptr);
    variable->SetValue(hat);
    EXPECT_EQ(variable->Value(), hat);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(AvatarAssets2024, TheAvatarListWrapsBothWays) {
    // Ada and Cy share the id 4, and Stranger is left out of the list; the lookups below rest on
    // both.
    AddContent("ZR2024/Test/Avatars.yaml", R"(assets:
  List: {type: ZR2024.AvatarList, items: ["#Ada", "#Bo", "#Cy"]}
  Ada: {type: ZR2024.Quorvel.DataAssets.AvatarAsset, id: 4, _name: Ada}
  Bo: {type: ZR2024.Quorvel.DataAssets.AvatarAssetSolo, id: 9, _name: Bo}
  Cy: {type: ZR2024.Quorvel.DataAssets.AvatarAsset, id: 4, _name: Cy}
  Stranger: {type: ZR2024.Quorvel.DataAssets.AvatarAsset, id: 1}
)");
    const auto list = Engine::Assets::Load<AvatarList>("ZR2024/Test/Avatars#List");
    const auto ada = Engine::Assets::Load<AvatarAsset>("ZR2024/Test/Avatars#Ada");
    const auto bo = Engine::Assets::Load<AvatarAsset>("ZR2024/Test/Avatars#Bo");
    const auto cy = Engine::Assets::Load<AvatarAsset>("ZR2024/Test/Avatars#Cy");
    const auto stranger = Engine::Assets::Load<AvatarAsset>("ZR2024/Test/Avatars#Stranger");
    ASSERT_TRUE(list && ada && bo && cy && stranger);

    // The order is Ada, Bo, Cy, so the next after Cy wraps to Ada and the one before Ada wraps to
    // Cy. For Stranger, who has no place in the list, next gives the first item and previous the
    // last.
    EXPECT_EQ(list->GetNext(ada.Get()), bo.Get());
    EXPECT_EQ(list->GetNext(cy.Get()), ada.Get());
    EXPECT_EQ(list->GetPrevious(ada.Get()), cy.Get());
    EXPECT_EQ(list->GetPrevious(bo.Get()), ada.Get());
    EXPECT_EQ(list->GetNext(stranger.Get()), ada.Get());
    EXPECT_EQ(list->GetPrevious(stranger.Get()), cy.Get());
    EXPECT_EQ(list->GetById(4), ada.Get());  // the first of two
    EXPECT_EQ(list->GetById(2), nullptr);
    // The brackets take an id and not a position: 9 is Bo's id, in a list of only three items.
    EXPECT_EQ((*list)[9], bo);
    // An avatar asset gives itself as its value.
    EXPECT_EQ(bo->Value().Get(), bo.Get());
    EXPECT_EQ(cy->Name(), "Cy");

    AvatarList empty;
    // An empty list has nothing to wrap to, so both directions give null even for a valid avatar.
    EXPECT_EQ(empty.GetNext(ada.Get()), nullptr);
    EXPECT_EQ(empty.GetPrevious(ada.Get()), nullptr);
}

TEST_F(AvatarAssets2024, RewardsUnlockAvatarsFromTheirLevel) {
    // Cy appears in no reward, so the checks can tell an avatar without a reward from one whose
    // level is not reached yet.
    AddContent("ZR2024/Test/Rewards.yaml", R"(assets:
  Rewards: {type: ZR2024.Quorvel.DataAssets.Collections.AvatarRewardsDatabase, items: ["#Five", "#Twelve"]}
  Five: {type: ZR2024.Quorvel.DataAssets.Variables.AvatarReward, unlockLevel: 5, UnlockedAvatar: "#Ada"}
  Twelve: {type: ZR2024.Quorvel.DataAssets.Variables.AvatarReward, unlockLevel: 12, UnlockedAvatar: "#Bo"}
  Ada: {type: ZR2024.Quorvel.DataAssets.AvatarAsset, id: 1}
  Bo: {type: ZR2024.Quorvel.DataAssets.AvatarAsset, id: 2}
  Cy: {type: ZR2024.Quorvel.DataAssets.AvatarAsset, id: 3}
)");
    const auto rewards =
        Engine::Assets::Load<DataAssets::Collections::AvatarRewardsDatabase>("ZR2024/Test/Rewards#Rewards");
    const auto bo = Engine::Assets::Load<AvatarAsset>("ZR2024/Test/Rewards#Bo");
    const auto cy = Engine::Assets::Load<AvatarAsset>("ZR2024/Test/Rewards#Cy");
    ASSERT_TRUE(rewards && bo && cy);
    EXPECT_EQ(rewards->GetUnlockLevel(bo.Get()), 12);
    // The unlock level itself counts as reached: 11 is still locked, 12 is open.
    EXPECT_FALSE(rewards->IsAvatarUnlocked(bo.Get(), 11));
    EXPECT_TRUE(rewards->IsAvatarUnlocked(bo.Get(), 12));
    // No level unlocks an avatar without a reward. Its unlock level reads as -1, so comparing
    // levels alone would not do: 1000 is above -1, yet Cy has to stay locked.
    EXPECT_FALSE(rewards->IsAvatarUnlocked(cy.Get(), 1000));
    EXPECT_EQ(rewards->GetUnlockLevel(cy.Get()), -1);
    // Level 8 lies between the rewards at 5 and 12, and the lower one, Ada's, is chosen.
    EXPECT_EQ(rewards->GetClosestValueLower(8)->UnlockedAvatar.Get(),
              Engine::Assets::Load<AvatarAsset>("ZR2024/Test/Rewards#Ada").Get());
}

TEST_F(AvatarAssets2024, TheTextureLinkerShowsTheAvatarsPicture) {
    AddContent("ZR2024/Test/Pictures.yaml", R"(assets:
  Ada: {type: ZR2024.Quorvel.DataAssets.AvatarAsset, id: 1}
  Shown: {type: TextureVariable}
)");
    const auto ada = Engine::Assets::Load<AvatarAsset>("ZR2024/Test/Pictures#Ada");
    const auto shown =
        Engine::Assets::Load<Quorvel::DataAssets::Variables::TextureVariable>("ZR2024/Test/Pictures#Shown");
    const auto picture = Engine::Texture2D::Create(8, 8);
    // The document gives Ada no texture, so one is set on the loaded object. The linker is later
    // handed that same object and finds the picture there.
    ada->texture = picture;
    // The linker's output is tied to the Shown variable by its path, so whatever the linker writes
    // can be read from the variable loaded above.
    const auto linker = Build(R"(name: Picture
ZR2024.AvatarAssetTextureLinker:
  texture: {links: [ZR2024/Test/Pictures#Shown]}
)")
                            ->GetComponent<AvatarAssetTextureLinker>();
    ASSERT_TRUE(linker);
    EXPECT_FALSE(shown->Value());  // nothing to show without an asset

    // Setting the asset has to pass its texture on within the call, as no time passes before the
    // check.
    linker->SetValue(ada.Get());
    EXPECT_EQ(linker->Value(), ada.Get());
    EXPECT_EQ(shown->Value().Get(), picture.Get());
}

TEST_F(AvatarAssets2024, BackgroundTablesGiveAKindPerRoom) {
    // Two rooms are listed and a third is left out, to check both a hit and a miss. ZRMA names a
    // room as well as a kind; the key and the value belong to different enums.
    AddContent("ZR2024/Test/Rooms.yaml", R"(assets:
  Kinds:
    type: ZR2024.Quorvel.DataAssets.Collections.BackgroundTypeByBackgroundDictionary
    items:
      - {Id: SoundLab, Value: {ConstantValue: RECORDING}}
      - {Id: ZRMA, Value: {ConstantValue: ZRMA}}
)");
    const auto kinds =
        Engine::Assets::Load<DataAssets::Collections::BackgroundTypeByBackgroundDictionary>("ZR2024/Test/Rooms#Kinds");
    ASSERT_TRUE(kinds);
    EXPECT_EQ((*kinds)[Background::SoundLab], BackgroundType::RECORDING);
    EXPECT_EQ((*kinds)[Background::ZRMA], BackgroundType::ZRMA);
    EXPECT_FALSE(kinds->ContainsKey(Background::OpenMicMotel));
}

}  // namespace
}  // namespace Quorvel::ZR2024
