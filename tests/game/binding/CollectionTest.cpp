/*
 * Pins down the rules of the list assets: items are matched by identity, bad indices and arguments
 * throw standard exceptions, a change during enumeration is detected, and items load from content.
 * Most checks run on lists made in code; the last test goes through YAML and also covers the
 * edition that a type name carries.
 */
#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "game/binding/collections/TypedLists.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::DataAssets::Collections {
namespace {

using Variables::IntReference;

class CollectionTest : public Testing::EngineFixture {};

TEST_F(CollectionTest, ListsCompareTheirItemsByIdentity) {
    const auto list = Engine::DataAsset::CreateInstance<IntList>();
    // The null check comes first because the list may hold empty items, as it does after the
    // Insert below.
    const auto isSeven = [](const std::shared_ptr<IntReference>& item) { return item && item->Value() == 7; };
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->Find(isSeven), nullptr);
    EXPECT_EQ(list->FindIndex(isSeven), -1);
    EXPECT_FALSE(list->Exists(isSeven));
    EXPECT_TRUE(list->begin() == list->end());

    const auto seven = std::make_shared<IntReference>(7);
    list->AddUnique(seven);
    list->AddUnique(seven);
    list->AddUnique(std::make_shared<IntReference>(7));
    // The repeated pointer is dropped, while a separate reference that also holds 7 is added:
    // three calls, two items.
    EXPECT_EQ(list->Count(), 2);
    // An index equal to the count is allowed and appends.
    list->Insert(2, nullptr);
    EXPECT_EQ(list->IndexOf(nullptr), 2);
    EXPECT_EQ(list->Find(isSeven), seven);
    // A fresh reference with an equal value is not in the list, so nothing is removed.
    EXPECT_FALSE(list->Remove(std::make_shared<IntReference>(7)));
    // Items() exposes the storage itself, so this skips the check in AddUnique and stores seven a
    // second time, at index 3.
    list->Items().push_back(seven);
    EXPECT_EQ(list->Count(), 4);

    // With 4 items, Insert accepts indices 0 to 4 and RemoveAt 0 to 3.
    EXPECT_THROW(list->Insert(6, nullptr), std::out_of_range);
    EXPECT_THROW(list->RemoveAt(4), std::out_of_range);
    EXPECT_THROW(list->FindIndex(nullptr), std::invalid_argument);
    std::vector<std::shared_ptr<IntReference>> copy(4);
    // Four items starting at offset 1 would need five slots, and the target has four. CopyTo
    // doesn't enlarge it.
    EXPECT_THROW(list->CopyTo(copy, 1), std::invalid_argument);
    list->CopyTo(copy, 0);
    EXPECT_EQ(copy[3], seven);
}

TEST_F(CollectionTest, EnumeratingFailsOnceTheListChanged) {
    const auto list = Engine::DataAsset::CreateInstance<FloatList>();
    list->Add(std::make_shared<Variables::FloatReference>(1.0f));
    list->Add(std::make_shared<Variables::FloatReference>(2.0f));
    EXPECT_THROW(
        {
            for (const auto& item : *list) {
                // The first pass changes the list under its own iterator, and moving on from there
                // throws instead of chasing a list that grows with each pass.
                list->Add(item);
            }
        },
        std::logic_error);
}

TEST_F(CollectionTest, LoadsReferencesAndVariablesFromContent) {
    AddContent("Data/Level.yaml", "type: IntVariable\nvalue: 4\n");
    AddContent("Data/Palette.yaml", R"(type: ColorList
items:
  - {ConstantValue: "#FF0000"}
  - {ConstantValue: [0, 1, 0, 1]}
)");
    AddContent("Data/Levels.yaml", "type: ZR2024.IntVariableList\nitems: [Data/Level, Data/Level]\n");
    const auto palette = Engine::Assets::Load<ColorList>("Data/Palette");
    ASSERT_TRUE(palette);
    ASSERT_EQ(palette->Count(), 2);
    // Colours may be written as a hex string or as four channel numbers; this item uses the second
    // form.
    EXPECT_EQ((*palette)[1]->Value(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    const auto levels = Engine::Assets::Load<IntVariableList>("Data/Levels");
    ASSERT_TRUE(levels);
    EXPECT_EQ((*levels)[1]->Value(), 4);
    // The edition comes from the "ZR2024." prefix in the content and is kept on the loaded list,
    // though the C++ type is the same.
    EXPECT_EQ(levels->GetEdition(), Engine::Edition::ZR2024);
}

}  // namespace
}  // namespace Quorvel::DataAssets::Collections
