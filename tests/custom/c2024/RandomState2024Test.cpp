/*
 * Drives the sub-screens of the 2024 avatar customization without a page layout, against one small
 * avatar built from the YAML strings below. The fixture loads that avatar with hat 1 worn, and the
 * tests call the states' methods in the order a screen would: wiring first, then InitQv or Open,
 * then the action. The states pass their results on through shared variables such as toCategories
 * and currentSubCategory, so the tests read those and the avatar's own indexes. Since the avatar
 * offers nothing but hats, what is missing matters as much as what is listed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "avatar/customization/zr2024/CustomizationAssetsState.h"
#include "avatar/customization/zr2024/CustomizationCategoriesState.h"
#include "avatar/customization/zr2024/CustomizationRandomState.h"
#include "avatar/customization/zr2024/CustomizationSubCategoriesState.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/manager/zr2024/AvatarManager.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

using BoolVariable = Quorvel::DataAssets::Variables::BooleanVariable;

// The same slot number indexes the saved look, the avatar's worn indexes and its preview indexes,
// so the three can be compared directly.
constexpr int c_Hats = static_cast<int>(AccessoryType::Hats);

// One body whose only list is four hats, so that a roll is easy to follow.
constexpr const char* c_Items = R"(assets:
  Hat0: {type: ZR2024.Quorvel.AccessoryVariable, value: {PersonalizationID: Hat0, Type: Hats}}
  Hat1: {type: ZR2024.Quorvel.AccessoryVariable, value: {PersonalizationID: Hat1, Type: Hats}}
  Hat2: {type: ZR2024.Quorvel.AccessoryVariable, value: {PersonalizationID: Hat2, Type: Hats}}
  Hat3: {type: ZR2024.Quorvel.AccessoryVariable, value: {PersonalizationID: Hat3, Type: Hats}}
)";

// The order of the entries gives the index that a look stores, so index 1 is Hat1 and index 3 is
// Hat3. Each Variable names the items' content path and then the key after the hash, and both must
// match what the fixture registers. A second list here would change the button counts expected
// below.
constexpr const char* c_Body = R"(name: Body
ZR2024.Quorvel.AvatarRender:
  Camera: ./Camera
  HeadGeo: ./Head
  accessoriesLists:
    - ConstantValue:
        type: Hats
        personalizations:
          - {IsConstantValue: false, Variable: ZR2024/RandomTest/Items#Hat0}
          - {IsConstantValue: false, Variable: ZR2024/RandomTest/Items#Hat1}
          - {IsConstantValue: false, Variable: ZR2024/RandomTest/Items#Hat2}
          - {IsConstantValue: false, Variable: ZR2024/RandomTest/Items#Hat3}
children:
  - name: Camera
    Camera: {m_TargetTexture: {type: RenderTexture, m_Width: 64, m_Height: 64}}
  - name: Head
    SkinnedMeshRenderer: {}
)";

// The only body is referred to by its content path, and the IsAvatarModified value here is
// separate from the flags that the tests hand to the states.
constexpr const char* c_Manager = R"(name: Avatars
ZR2024.Quorvel.AvatarManager:
  AvatarParents: [./Slot0, ./Slot1, ./Slot2, ./Slot3, ./Slot4]
  AvatarBasesRef: [ZR2024/RandomTest/Body]
  Lights: ./Lights
  IsAvatarModified: {type: BooleanVariable, value: false}
children:
  - {name: Slot0}
  - {name: Slot1}
  - {name: Slot2}
  - {name: Slot3}
  - {name: Slot4}
  - {name: Lights}
)";

class RandomState2024 : public Testing::EngineFixture {
protected:
    // The items and the body are registered before the manager is built, because the manager names
    // the body by path and the body names the items. Fatal assertions cannot be used in a
    // constructor, so the tests check m_Render themselves before using it.
    RandomState2024() {
        AddContent("ZR2024/RandomTest/Items.yaml", c_Items);
        AddContent("ZR2024/RandomTest/Body.yaml", c_Body);
        m_Root = Build(c_Manager);
        m_Manager = m_Root->GetComponent<AvatarManager>();
        auto look = std::make_shared<AvatarSavedData>(0);
        // Hat 1 rather than 0, so that a look put back to zeros would not pass for the restored
        // one. It is set before LoadAvatar, which takes the look as it is.
        look->personalizationsIndexes[c_Hats] = 1;
        m_Manager->LoadAvatar(nullptr, look, 0, false);
        m_Render = m_Manager->GetAvatarRender(0);

        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Random");
        m_State = object->AddComponent<CustomizationRandomState>();
        // Each flag is a fresh instance that starts false, so a true value later on can only come
        // from the state under test.
        m_State->toRandom = Engine::DataAsset::CreateInstance<BoolVariable>();
        m_State->toCategories = Engine::DataAsset::CreateInstance<BoolVariable>();
        m_State->isAvatarModified = Engine::DataAsset::CreateInstance<BoolVariable>();
    }

    // This reads what the avatar really wears, while RandomHat reads the rolled look held by the
    // state. The two may differ until Continue. RandomHat needs a roll to have happened, because
    // it dereferences RandomAvatar.
    int CommittedHat() const { return m_Render->AccessoriesIndex()[c_Hats]; }
    int RandomHat() const { return m_State->RandomAvatar()->personalizationsIndexes[c_Hats]; }

    /// Opens the sub-screen and lets its first roll end.
    void Enter() {
        // Open raises toRandom, and by the end of StartQv it must be lowered again, or the screen
        // would ask to be entered a second time. The three steps then give the roll the frames it
        // needs to finish.
        m_State->Open();
        ASSERT_TRUE(m_State->toRandom->Value());
        m_State->PreStartQv();
        m_State->StartQv();
        EXPECT_FALSE(m_State->toRandom->Value());
        Step(3);
    }

    // Declared first, so the edition is in force before the constructor's body builds anything and
    // is left only after the other members are gone.
    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
    Engine::Ref<Engine::GameObject> m_Root;
    Engine::Ref<AvatarManager> m_Manager;
    Engine::Ref<AvatarRender> m_Render;
    Engine::Ref<CustomizationRandomState> m_State;
};

// The roll must live in the preview indexes alone. Cancel then has nothing to undo in the stored
// look and only has to clear the preview.
TEST_F(RandomState2024, ARollIsOnlyAPreviewAndCancelRestoresTheLookAFrameLater) {
    ASSERT_NE(m_Render, nullptr);
    ASSERT_EQ(CommittedHat(), 1);
    Enter();
    ASSERT_NE(m_State->RandomAvatar(), nullptr);
    EXPECT_EQ(CommittedHat(), 1) << "the stored look is untouched by the roll";

    m_State->Cancel();
    EXPECT_FALSE(m_State->toCategories->Value()) << "the preview is dropped only on the next frame";
    // Cancel finishes its work in a later frame, so the flag that leads back to the categories is
    // read only after stepping.
    Step(2);
    EXPECT_TRUE(m_State->toCategories->Value());
    EXPECT_EQ(CommittedHat(), 1);
    // An index of -1 stands for no preview in that slot, whereas 0 would be a preview of Hat0.
    EXPECT_EQ(m_Render->AccessoriesPreviewIndexes()[c_Hats], -1) << "no preview is left on the avatar";
    EXPECT_FALSE(m_State->isAvatarModified->Value());
}

TEST_F(RandomState2024, RollingAgainDrawsNewLooksAndContinueKeepsTheLastOne) {
    ASSERT_NE(m_Render, nullptr);
    Enter();
    // A roll may draw the same hat again, so one re-roll proves nothing. The set collects distinct
    // hats and the loop stops at two: starting from hat 2, a roll of 2 leaves the size at 1 and
    // goes on, and a roll of 0 makes it 2. The limit of 30 keeps a roll that never changes from
    // looping forever.
    std::set<int> hats{RandomHat()};
    for (int roll = 0; roll < 30 && hats.size() < 2; ++roll) {
        m_State->Randomize();
        Step(3);
        hats.insert(RandomHat());
    }
    EXPECT_GE(hats.size(), 2u) << "re-rolling draws other hats";

    // Read before Continue, so the comparison does not depend on what the state still holds
    // afterwards.
    const int kept = RandomHat();
    m_State->Continue();
    EXPECT_EQ(CommittedHat(), kept);
    EXPECT_TRUE(m_State->isAvatarModified->Value()) << "kept, even if it equals the old look";
    EXPECT_TRUE(m_State->toCategories->Value());
}

TEST_F(RandomState2024, TheItemGridStartsOnTheWornItemAndReusesItsButtons) {
    ASSERT_NE(m_Render, nullptr);
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Assets");
    auto assets = object->AddComponent<CustomizationAssetsState>();
    Engine::Ref<Engine::GameObject> released = Engine::GameObject::Create("Released");
    Engine::Ref<Engine::GameObject> grid = Engine::GameObject::Create("Grid");
    Engine::Ref<Engine::GameObject> templateObject = Engine::GameObject::Create("Template");
    templateObject->AddComponent<Engine::Button>();
    assets->assetTemplate = templateObject->AddComponent<PersonalizationSetter>();
    assets->poolReleased = released->GetTransform();
    assets->assetsAssembly = grid->GetTransform();
    assets->currentSubCategory = Engine::DataAsset::CreateInstance<SubCategoryVariable>();
    auto hats = std::make_shared<SubCategory>();
    // The sub-category is filled in before it becomes the current value, since InitAssets takes
    // the kind and slot of the list from it.
    hats->Init(PersonalizationType::Accessory, SubCatTypes<AccessoryType>{AccessoryType::Hats, {}}, c_Hats, nullptr);
    assets->currentSubCategory->SetValue(hats);
    // Called once the template and the two parents are set, and before the first InitAssets, which
    // needs the pool.
    assets->InitQv();

    assets->InitAssets();
    ASSERT_EQ(assets->AssetsButtons().size(), 4u);
    EXPECT_EQ(assets->AssetsButtons()[2]->GetGameObject()->Name(), "AssetButtonHat2");
    ASSERT_NE(assets->EquippedSetter(), nullptr);
    // A button's value is its index in the avatar's list, so the worn hat 1 is marked on the
    // button holding 1.
    EXPECT_EQ(assets->EquippedSetter()->value, 1);
    EXPECT_EQ(assets->firstSelected.Get(), assets->EquippedSetter()->GetGameObject()) << "the worn hat first";
    // Sets of addresses are compared rather than lists, because the pool may hand the same buttons
    // back in another order.
    std::set<PersonalizationSetter*> first;
    for (const auto& setter : assets->AssetsButtons()) {
        first.insert(setter.Get());
    }

    assets->InitAssets();
    std::set<PersonalizationSetter*> second;
    for (const auto& setter : assets->AssetsButtons()) {
        second.insert(setter.Get());
    }
    EXPECT_EQ(first, second) << "reopening takes the same buttons from the pool";

    // Validating another hat wears it, marks the look modified and moves the worn mark.
    assets->AssetsButtons()[3]->isAvatarModified = Engine::DataAsset::CreateInstance<BoolVariable>();
    // Button 3 holds Hat3, so the worn index goes from 1 to 3 and the mark must leave button 1,
    // not just appear on the new one.
    assets->AssetsButtons()[3]->SetPersonalization(false);
    EXPECT_EQ(CommittedHat(), 3);
    EXPECT_TRUE(assets->AssetsButtons()[3]->isAvatarModified->Value());
    EXPECT_TRUE(assets->AssetsButtons()[3]->IsEquipped());
    EXPECT_FALSE(assets->AssetsButtons()[1]->IsEquipped());
    EXPECT_EQ(assets->EquippedSetter().Get(), assets->AssetsButtons()[3].Get());
}

TEST_F(RandomState2024, SubCategoriesListOnlyWhatTheAvatarOffersAndOpenTheirItems) {
    ASSERT_NE(m_Render, nullptr);
    // Gives a bare object with a Button; the caller adds the component that makes it an item or a
    // sub-category template.
    auto templateButton = [](const char* name) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::Button>();
        return object;
    };
    Engine::Ref<Engine::GameObject> released = Engine::GameObject::Create("Released");
    Engine::Ref<Engine::GameObject> assetsObject = Engine::GameObject::Create("Assets");
    auto assets = assetsObject->AddComponent<CustomizationAssetsState>();
    assets->assetTemplate = templateButton("AssetTemplate")->AddComponent<PersonalizationSetter>();
    assets->poolReleased = released->GetTransform();
    assets->currentSubCategory = Engine::DataAsset::CreateInstance<SubCategoryVariable>();
    assets->InitQv();

    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("SubCategories");
    auto state = object->AddComponent<CustomizationSubCategoriesState>();
    state->subCategoryTemplate = templateButton("SubCategoryTemplate")->AddComponent<SubCategoryButton>();
    state->poolReleased = released->GetTransform();
    state->currentCategory = Engine::DataAsset::CreateInstance<CategoryVariable>();
    // Both states share this variable, so the sub-category chosen by a button is the one whose
    // items the grid lists.
    state->currentSubCategory = assets->currentSubCategory;
    state->toAssets = Engine::DataAsset::CreateInstance<BoolVariable>();
    state->assetsState = assets;
    state->InitQv();

    auto category = std::make_shared<Category>();
    category->Id = "Head";
    SubCategoriesTemplate accessories;
    // Necklaces come first and the avatar has none, so the filter has to pass over an entry inside
    // a group and still keep the hats after it.
    accessories.accessoriesTypes = {{AccessoryType::Necklaces, {}}, {AccessoryType::Hats, {}}};
    SubCategoriesTemplate faces;
    faces.personalizationType = PersonalizationType::Blendshape;
    faces.blendshapesTypes = {{BlendshapeType::Noses, {}}};
    SubCategoriesTemplate chromas;
    chromas.personalizationType = PersonalizationType::Chroma;
    category->personalizationsLists = {accessories, faces, chromas};
    state->currentCategory->SetValue(category);

    state->PreStartQv();
    ASSERT_EQ(state->SubCategoriesButtons().size(), 1u) << "no necklaces, noses or chroma list on this avatar";
    const Engine::Ref<SubCategoryButton> hats = state->SubCategoriesButtons()[0];
    EXPECT_EQ(hats->GetGameObject()->Name(), "SubCategoryButtonHats");

    // The button gets the shared variable too, so that its click reaches the grid.
    hats->currentSubCategory = state->currentSubCategory;
    // One click does three things: it fills the grid with the four hats, raises toAssets and
    // remembers this button as the first selected for the way back.
    hats->OnClick();
    EXPECT_EQ(assets->AssetsButtons().size(), 4u);
    EXPECT_TRUE(state->toAssets->Value());
    EXPECT_EQ(state->firstSelected.Get(), hats->GetGameObject());

    state->InitSubCategories();
    ASSERT_EQ(state->SubCategoriesButtons().size(), 1u);
    EXPECT_EQ(state->SubCategoriesButtons()[0].Get(), hats.Get()) << "the pooled button is reused";
}

TEST_F(RandomState2024, OnlyEnabledCategoriesWithSomethingOnTheAvatarGetAButton) {
    ASSERT_NE(m_Render, nullptr);
    Engine::Ref<Engine::GameObject> released = Engine::GameObject::Create("Released");
    Engine::Ref<Engine::GameObject> templateObject = Engine::GameObject::Create("CategoryTemplate");
    templateObject->AddComponent<Engine::Button>();
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Categories");
    auto state = object->AddComponent<CustomizationCategoriesState>();
    state->categoryTemplate = templateObject->AddComponent<CategoryButton>();
    state->poolReleased = released->GetTransform();
    state->currentCategory = Engine::DataAsset::CreateInstance<CategoryVariable>();
    state->currentSubCategory = Engine::DataAsset::CreateInstance<SubCategoryVariable>();
    state->toSubCategories = Engine::DataAsset::CreateInstance<BoolVariable>();
    EXPECT_FALSE(state->InitCategories({}, nullptr)) << "no pool before InitQv";
    state->InitQv();

    // The enabled flag defaults to true, so a single category can be switched off while its lists
    // stay usable.
    auto make = [](const char* id, std::vector<SubCategoriesTemplate> templates, bool enabled = true) {
        auto category = std::make_shared<Category>();
        category->Id = id;
        category->personalizationsLists = std::move(templates);
        category->enabled = enabled;
        return category;
    };
    SubCategoriesTemplate hats;
    hats.accessoriesTypes = {{AccessoryType::Hats, {}}};
    SubCategoriesTemplate necklaces;
    necklaces.accessoriesTypes = {{AccessoryType::Necklaces, {}}};
    SubCategoriesTemplate chromas;
    chromas.personalizationType = PersonalizationType::Chroma;
    const auto head = make("Head", {hats});
    // Three of the four fall out for different reasons: Jewels has no list on the avatar, Hidden
    // is disabled although its hats exist, and Shades asks for chroma. Only Head is left.
    ASSERT_TRUE(state->InitCategories(
        {make("Jewels", {necklaces}), head, make("Hidden", {hats}, false), make("Shades", {chromas})}, nullptr));
    ASSERT_EQ(state->CategoriesButtons().size(), 1u);
    EXPECT_EQ(state->CategoriesButtons()[0]->GetCategory(), head);

    // A first template that matches nothing on the avatar is named in the log and hands on no id.
    ExpectError("No blendshape in avatarRender correspond to the template list");
    // The way forward is not blocked by the failed match: a sub-category object is still set and
    // toSubCategories is still raised.
    state->ToSubCategories(make("Jewels", {necklaces}), nullptr);
    ASSERT_NE(state->currentSubCategory->Value(), nullptr);
    EXPECT_EQ(state->currentSubCategory->Value()->Id, "");
    EXPECT_TRUE(state->toSubCategories->Value());

    // The first template of Head does match, so the id now comes from its first offered type and
    // replaces the one left by the call before.
    state->ToSubCategories(head, nullptr);
    EXPECT_EQ(state->currentSubCategory->Value()->Id, "Hats");
    EXPECT_EQ(state->currentCategory->Value(), head);
}

}  // namespace
}  // namespace Quorvel::ZR2024
