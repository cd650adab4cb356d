/*
 * Checks how categories and sub-categories travel from a holder through linkers into variable
 * assets, and that a value of one edition leaves the other edition's variables alone. Setting a
 * holder pushes the shared pointer to its links; a linker keeps it and passes it on, and an
 * on-change variable raises its event when the pointer differs. The tests count those raises in
 * one fixture field. References, lists of references and the type names used in content are
 * covered too.
 */
#include <gtest/gtest.h>

#include "avatar/customization/zr2024/CategoryFamilies.h"
#include "avatar/customization/zr2025/CategoryLinkers.h"
#include "engine/content/Assets.h"
#include "game/binding/events/GameEventListener.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// The category being edited passes through its links and linkers into the variables that the pages share.
class CategoryFamiliesTest : public Testing::EngineFixture {
protected:
    template <class T>
    Engine::Ref<T> Component(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    /// An event whose raises are counted in `raises`.
    Engine::Ref<Event::GameEvent> CountedEvent() {
        const auto event = Engine::DataAsset::CreateInstance<Event::GameEvent>();
        const auto listener = Component<Event::GameEventListener>("Listener");
        // The callback captures the fixture, so events from several calls would add to the same
        // counter. It is subscribed before SetEvent connects the listener, so no raise can go
        // uncounted.
        listener->Responds.Subscribe(listener.Get(), [this] { ++raises; });
        listener->SetEvent(event.Get());
        return event;
    }

    int raises = 0;
};

TEST_F(CategoryFamiliesTest, ACategoryReachesTheSharedVariableThroughALinkerAndRaisesOnlyOnAChange) {
    const auto current = Engine::DataAsset::CreateInstance<CategoryOnChangeVariable>();
    current->SetOnValueChange(CountedEvent().Get());
    const auto other2024 = Engine::DataAsset::CreateInstance<ZR2024::CategoryVariable>();
    const auto linker = Component<CategoryLinker>("Category");
    linker->Links().SetLinks({current, other2024});
    LinkableCategory holder;
    holder.SetLinks({linker});

    const auto eyes = std::make_shared<Category>();
    holder.SetValue(eyes);
    // The same pointer arrives at both stops, holder to linker to variable; nothing is cloned on
    // the way.
    EXPECT_EQ(linker->Value(), eyes);
    EXPECT_EQ(current->Value(), eyes);
    EXPECT_EQ(raises, 1);
    holder.SetValue(eyes);
    // The second push carries the pointer that the variable already holds, so its event stays
    // silent and the count remains 1.
    EXPECT_EQ(raises, 1);
    // Another object with equal fields is another category.
    holder.SetValue(std::make_shared<Category>(*eyes));
    EXPECT_EQ(raises, 2);
    // The other edition's variable is no target of this edition's linker.
    EXPECT_EQ(other2024->Value(), nullptr);
}

TEST_F(CategoryFamiliesTest, ASubCategoryOfEachEditionReachesOnlyItsOwnVariables) {
    const auto sub2025 = Engine::DataAsset::CreateInstance<SubCategoryVariable>();
    const auto sub2024 = Engine::DataAsset::CreateInstance<ZR2024::SubCategoryOnChangeVariable>();
    sub2024->SetOnValueChange(CountedEvent().Get());
    const auto linker2024 = Component<ZR2024::SubCategoryLinker>("SubCategory");
    ZR2024::LinkableSubCategory holder;
    // Links accept targets of either edition. One that doesn't fit is passed over without an
    // exception, so wrong wiring shows itself just as a variable that stays unchanged.
    holder.SetLinks({sub2025, linker2024});
    // The linker may get its targets after it has joined the holder, because the chain is followed
    // when a value is set. Both steps must come before SetValue.
    linker2024->Links().SetLinks({sub2024});

    const auto hats = std::make_shared<ZR2024::SubCategory>();
    holder.SetValue(hats);
    EXPECT_EQ(sub2024->Value(), hats);
    EXPECT_EQ(raises, 1);
    EXPECT_EQ(sub2025->Value(), nullptr);
}

TEST_F(CategoryFamiliesTest, AReferenceReadsItsConstantOrItsVariableAndAGoneVariableAsNone) {
    const auto shared = Engine::DataAsset::CreateInstance<ZR2024::CategoryVariable>();
    const auto hair = std::make_shared<ZR2024::Category>();
    shared->SetValue(hair);
    ZR2024::CategoryReference reference(shared.Get());
    EXPECT_EQ(reference.Value(), hair);

    const auto face = std::make_shared<ZR2024::Category>();
    // Setting a reference that was bound to a variable gives it a constant of its own: it now
    // reads face, while the shared variable keeps hair.
    reference.SetValue(face);
    EXPECT_EQ(reference.Value(), face);
    EXPECT_EQ(shared->Value(), hair);

    // Clearing the flag sends reads back to the bound variable. Once that variable is destroyed,
    // the reference yields null instead of the constant it held before.
    reference.IsConstantValue = false;
    Engine::DestroyImmediate(shared.Get());
    EXPECT_EQ(reference.Value(), nullptr);

    SubCategoryList list;
    const auto entry = std::make_shared<SubCategoryReference>(std::make_shared<SubCategory>());
    list.AddUnique(entry);
    list.AddUnique(entry);
    list.AddUnique(std::make_shared<SubCategoryReference>(entry->Value()));
    // Uniqueness goes by the reference object, not by what it holds. The second add of entry is
    // dropped, but a new reference to the same sub-category counts as another item, so three adds
    // leave 2.
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(CategoryFamiliesTest, TheContentNamesOfTheCurrentCategoryLoadInTheirEdition) {
    // Three spellings of a type name must resolve: with the namespace, with edition and namespace,
    // and with the edition alone. The first asset also defines its event inline instead of naming
    // another asset.
    AddContent("Menu/Current2025.yaml", "type: Quorvel.CategoryOnChangeVariable\nOnValueChange: {type: GameEvent}\n");
    AddContent("Menu/Current2024.yaml", "type: ZR2024.Quorvel.CategoryVariable\n");
    AddContent("Menu/Sub2024.yaml", "type: ZR2024.SubCategoryOnChangeVariable\n");
    EXPECT_TRUE(Engine::Assets::Load<CategoryOnChangeVariable>("Menu/Current2025"));
    EXPECT_TRUE(Engine::Assets::Load<ZR2024::CategoryVariable>("Menu/Current2024"));
    EXPECT_TRUE(Engine::Assets::Load<ZR2024::SubCategoryOnChangeVariable>("Menu/Sub2024"));
}

}  // namespace
}  // namespace Quorvel
