/*
 * Drives the 2025 avatar editor by its buttons through two cases where a list has a single entry:
 * a category that shows one sub-category, and a sub-category that holds one item. The fixture
 * reads the result from the category variables, the asset container and the avatar's model, so a
 * test taps, waits for the screen and then compares these. The parameterised test first cuts the
 * catalogue down to one microphone, then runs the same taps for an item that ends on the colours
 * page and for one that ends on the grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/SubCategoryButton.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "tests/custom/parts/CustomizationPagesFixture.h"

namespace Quorvel {
namespace {

using Page = AvatarCustomizationState;

/// The 2025 editor's layout, where the category "Singing" lists one sub-category: the microphones.
class EntriesOfOne : public CustomizationPagesFixture {
protected:
    // Answers null for an id that the template does not list, so a test asserts the result before
    // it goes into the category.
    std::shared_ptr<Category> CategoryOf(const std::string& id) const {
        for (const std::shared_ptr<Category>& category : m_Screen->categoriesTemplate) {
            if (category->Id == id) {
                return category;
            }
        }
        return nullptr;
    }

    std::shared_ptr<SubCategory> CurrentSubCategory() const {
        return SubCategoryOnChangeVariable::Read(m_Categories->currentSubCategory.Get());
    }

    bool GridShown() const { return m_Assets->Container()->GetGameObject()->ActiveSelf(); }

    std::int32_t WornMicrophone() const { return m_Avatar->Model()->GetAccessoryID(AccessoryType::Microphone); }
};

TEST_F(EntriesOfOne, ACategoryWithOneSubCategoryShowsItsItemsAtOnceAndStillOpensItsList) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    // An entry that the catalogue lacks counts, but gets no button.
    const std::shared_ptr<Category> singing = CategoryOf("Singing");
    ASSERT_TRUE(singing);
    // With this entry the count is 2 while the button list further down still has size 1. The
    // shortcut to the items must therefore go by the entries that got a button, not by the raw
    // count.
    singing->subCategories.front().accessoriesTypes.push_back({"Ghost", AccessoryType::Count, nullptr});
    EXPECT_EQ(singing->GetSubCatCount(), 2);

    Tap("CategoryButtonSinging");
    Wait(1.0);
    EXPECT_EQ(m_Screen->CurrentPageState, Page::SubCategories);
    ASSERT_EQ(m_SubCategories->SubCategoriesButtons().size(), 1U);
    EXPECT_EQ(m_SubCategories->SubCategoriesButtons().front()->GetGameObject()->Name(), "SubCategoryButtonMicrophone");
    ASSERT_TRUE(CurrentSubCategory());
    EXPECT_EQ(CurrentSubCategory()->Id, "Microphone");
    EXPECT_EQ(CurrentSubCategory()->index, static_cast<std::int32_t>(AccessoryType::Microphone));
    EXPECT_TRUE(GridShown());
    EXPECT_EQ(m_Assets->Container()->Setters.size(), IdsOf(AccessoryType::Microphone).size());

    // Apart from the first sub-category that validating makes current: a category becomes current with its items
    // shown only when it lists one sub-category, and then that very entry is the current one.
    m_Categories->currentCategory->SetValue(CategoryOf("Accessories"));
    // Leaving for a category with several sub-categories hides the grid but keeps the microphones
    // as the current sub-category, so a hidden grid does not mean that nothing is current.
    EXPECT_FALSE(GridShown());
    EXPECT_EQ(CurrentSubCategory()->Id, "Microphone");
    m_Categories->currentCategory->SetValue(singing);
    EXPECT_TRUE(GridShown());
    ASSERT_EQ(m_SubCategories->SubCategoriesButtons().size(), 1U);
    EXPECT_EQ(CurrentSubCategory(), m_SubCategories->SubCategoriesButtons().front()->GetSubCategory());
}

// One row of the parameterised test: the suffix of its test name, the catalogue name of the item
// to keep, and the page expected after the sub-category is tapped.
struct OnlyItemCase {
    const char* name;
    const char* item;
    Page page;
};

class OnlyItem : public EntriesOfOne, public ::testing::WithParamInterface<OnlyItemCase> {
protected:
    /// Leaves the microphones with one item, which is also their default.
    void KeepOnlyMicrophone(const std::string& name) {
        auto* microphones = m_Catalogue->GetSubDatabase<Accessory>(
            CustomizationAsset::Type::Accessory, static_cast<std::int32_t>(AccessoryType::Microphone));
        ASSERT_NE(microphones, nullptr);
        const std::int32_t kept = Id(name);
        std::erase_if(microphones->references, [kept](const auto& reference) { return reference.CustoID != kept; });
        // A name that is no microphone would leave nothing after the erase, and this stops such a
        // case here.
        ASSERT_EQ(microphones->Count(), 1);
        // The former default may have just been erased, so the default moves to the item that is
        // left. The set-up runs after both changes so that it sees them together.
        microphones->defaultID = kept;
        m_Catalogue->InitQv();
    }
};

TEST_P(OnlyItem, ASubCategoryWithOneItemOpensItsColoursOrTheGridAndWearsIt) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const OnlyItemCase& each = GetParam();
    // A look wears the only item of a type, since saved looks fall back on the default.
    const auto item = std::dynamic_pointer_cast<Accessory>(m_Catalogue->GetCustoByName(each.item));
    ASSERT_TRUE(item);
    // Worn before the catalogue shrinks and the editor opens, so the later tap finds the item
    // already on and the look counts as unmodified.
    m_Avatar->SetCustomization(item, true);
    KeepOnlyMicrophone(each.item);

    Tap("CategoryButtonSinging");
    Wait(1.0);
    Tap("SubCategoryButtonMicrophone");
    Wait(1.0);
    EXPECT_EQ(m_Screen->CurrentPageState, each.page);
    EXPECT_EQ(WornMicrophone(), Id(each.item));
    EXPECT_FALSE(m_Manager->CustomizationSetup->IsModified()) << "wearing the only item is no change of the look";
    if (each.page == Page::ColorsAndChromas) {
        ASSERT_TRUE(m_Colors->CurrentAccessory());
        EXPECT_EQ(m_Colors->CurrentAccessory()->Name, each.item);
    } else {
        EXPECT_TRUE(GridShown());
        EXPECT_EQ(m_Assets->Container()->Setters.size(), 1U);
    }
}

// GoogleTest wants parameter names unique and made of letters and digits, so each row carries a
// name of its own beside the item's.
INSTANTIATE_TEST_SUITE_P(Cases, OnlyItem,
                         ::testing::Values(OnlyItemCase{"WithColours", "MC_Neon", Page::ColorsAndChromas},
                                           OnlyItemCase{"WithoutColours", "MC_Classic", Page::Assets}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Quorvel
