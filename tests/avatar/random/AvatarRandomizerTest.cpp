/*
 * Checks random avatar looks: that a seed repeats them, that locked, blacklisted and incompatible
 * items stay out, and how empty slots, colours and chromas are drawn. The fixture registers a
 * rewards object whose locks a test can set and holds the game config, which tests change before
 * they draw. Draw runs a new randomizer on a new model, and Flatten turns that model into one list
 * of integers, so whole looks compare with ==. Other tests call a single drawing step directly,
 * and the last one runs the routine form to its end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "avatar/catalogue/Accessory.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "avatar/random/AvatarRandomizer.h"
#include "engine/core/math/Random.h"
#include "game/config/GameConfig.h"
#include "tests/avatar/avatarmodel/LookFixture.h"

namespace Quorvel {
namespace {

class AvatarRandomizerTest : public LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        m_Config = GameConfig::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use m_Config
        // without a check of their own.
        ASSERT_TRUE(m_Config);
        ICustoRewards::SetInstance(m_Rewards);
    }

    std::shared_ptr<AvatarModel> Draw() {
        auto model = std::make_shared<AvatarModel>();
        AvatarRandomizer(*m_Catalogue, m_Config.Get()).Randomize(*model);
        return model;
    }

    /// Every id of a look, in a fixed order, with each colour's palette position.
    static std::vector<std::int32_t> Flatten(const AvatarModel& model) {
        AvatarSavedData asd;
        model.SaveToASD(asd);
        std::vector<std::int32_t> all = asd.blendshapeIDs;
        all.insert(all.end(), asd.accessoryIDs.begin(), asd.accessoryIDs.end());
        all.insert(all.end(), asd.chromaIDs.begin(), asd.chromaIDs.end());
        for (const auto& color : asd.colors) {
            // Packs a colour into one number: type 3, sub-colour 1 and value 4 give 3 * 100 + 1 *
            // 10 + 4 = 314. Two colours keep distinct numbers as long as the sub-colour index and
            // the value both stay below 10.
            all.push_back(static_cast<std::int32_t>(color->type) * 100 + color->subColorIndex * 10 + color->value);
        }
        all.push_back(asd.titleID);
        return all;
    }

    // The test is a plain function pointer, so only lambdas without captures can be passed. The
    // result is null when no accessory matches, which callers must check.
    std::shared_ptr<Accessory> FirstAccessory(bool (*test)(const Accessory&)) const {
        for (const auto& asset : m_Catalogue->GetCustosOfType(CustomizationAsset::Type::Accessory, -1)) {
            const auto accessory = std::dynamic_pointer_cast<Accessory>(asset);
            if (accessory && test(*accessory)) {
                return accessory;
            }
        }
        return nullptr;
    }

    Engine::Ref<GameConfig> m_Config;
    std::shared_ptr<LockingRewards> m_Rewards = std::make_shared<LockingRewards>();
};

TEST_F(AvatarRandomizerTest, AFixedSeedRepeatsTwoHundredLooksOfWearableCompatibleItems) {
    // Lock one item and blacklist another in every slot that offers at least three.
    std::set<std::int32_t> blacklisted;
    for (const AccessoryType type : {AccessoryType::Hairs, AccessoryType::Hat, AccessoryType::Glasses,
                                     AccessoryType::Beard, AccessoryType::NeckClothes}) {
        const std::vector<std::int32_t> ids = IdsOf(type);
        ASSERT_GE(ids.size(), 3U) << static_cast<int>(type);
        // Index 1 is locked and index 2 blacklisted, while this setup leaves index 0 of each slot
        // free to be drawn.
        m_Rewards->locked.insert(ids[1]);
        blacklisted.insert(ids[2]);
    }
    m_Config->randomizeCustomizationBlacklist.assign(blacklisted.begin(), blacklisted.end());

    const auto draw = [this](int seed) {
        // The seed is set once per batch, not once per look; otherwise the 200 looks of a batch
        // would all be the same.
        Engine::Random::InitState(seed);
        std::vector<std::vector<std::int32_t>> looks;
        for (int look = 0; look < 200; ++look) {
            looks.push_back(Flatten(*Draw()));
        }
        return looks;
    };
    const std::vector<std::vector<std::int32_t>> first = draw(2025);
    EXPECT_EQ(first, draw(2025));
    EXPECT_NE(first, draw(2024));

    std::set<std::vector<std::int32_t>> distinct(first.begin(), first.end());
    // Chance may repeat a look, so up to nine duplicates among the 200 are accepted.
    EXPECT_GT(distinct.size(), 190U);
    for (const std::vector<std::int32_t>& look : first) {
        for (const std::int32_t id : look) {
            EXPECT_FALSE(m_Rewards->locked.contains(id)) << id;
            EXPECT_FALSE(blacklisted.contains(id)) << id;
        }
        // Relies on the order in Flatten: six blendshape ids come first, so the 18 accessory ids
        // sit at positions 6 to 23. Starting b after a visits each pair once, 18 * 17 / 2 = 153
        // pairs a look.
        const auto accessories = look.begin() + 6;
        for (auto a = accessories; a != accessories + 18; ++a) {
            for (auto b = a + 1; b != accessories + 18; ++b) {
                EXPECT_FALSE(m_Catalogue->IsIncompatible(*a, *b)) << *a << " and " << *b;
            }
        }
    }
}

TEST_F(AvatarRandomizerTest, TheEmptyChanceLeavesATypeEmptyOnlyBelowItsValue) {
    const std::vector<std::int32_t> hats = IdsOf(AccessoryType::Hat);
    const auto emptyHat =
        std::find_if(hats.begin(), hats.end(), [this](std::int32_t id) { return m_Catalogue->IsCustoEmpty(id); });
    ASSERT_NE(emptyHat, hats.end());
    // Built once, before the chance is changed, so the test also needs the randomizer to read the
    // chance at each draw and not to copy it when constructed.
    const AvatarRandomizer randomizer(*m_Catalogue, m_Config.Get());
    for (const float chance : {0.0f, 1.0f}) {
        m_Config->emptyAccessoryPercent.Set(AccessoryType::Hat, chance);
        for (int run = 0; run < 50; ++run) {
            AvatarModel model;
            std::vector<std::int32_t> selected;
            bool forceEmpty = false;
            ASSERT_TRUE(randomizer.TryRandomizeAccessory(model, AccessoryType::Hat, selected, forceEmpty));
            EXPECT_EQ(forceEmpty, chance == 1.0f);
            if (forceEmpty) {
                EXPECT_EQ(model.GetAccessoryID(AccessoryType::Hat), *emptyHat);
            }
        }
    }
}

TEST_F(AvatarRandomizerTest, DrawingColoursDropsTheChromaOfAnEarlierDraw) {
    const auto withBoth =
        FirstAccessory([](const Accessory& accessory) { return accessory.ChromasCount() > 0 && accessory.hasColor; });
    ASSERT_TRUE(withBoth);
    // Without a colour to draw for this type, the chroma would have nothing to give way to.
    ASSERT_FALSE(m_Catalogue->GetColorOptions(withBoth->type).empty());
    AvatarModel model;
    model.SetChroma(*withBoth, 0);
    ASSERT_NE(model.GetChromaID(withBoth->type), 0);

    AvatarRandomizer(*m_Catalogue, m_Config.Get()).RandomizeColors(model, withBoth->type);
    EXPECT_EQ(model.GetChromaID(withBoth->type), 0);
    EXPECT_TRUE(model.GetColor(withBoth->type, 0)) << "the drawn colour shows";
}

TEST_F(AvatarRandomizerTest, TonesThatRejectEveryColourFallBackOnTheFirst) {
    m_Config->personalizationTonesPercents.elements.clear();
    IndexPercentArray never;
    // The one configured tone has a chance of 0, so no colour is accepted and the draw must end in
    // the fallback, value 0.
    never.indexPercents = {{0, 0.0f}};
    m_Config->personalizationTonesPercents.elements.push_back({AccessoryType::Skin, never});
    ExpectError("No valid color found with configured Tones Percents");

    AvatarModel model;
    AvatarRandomizer(*m_Catalogue, m_Config.Get()).RandomizeColors(model, AccessoryType::Skin);
    const auto color = model.GetColor(AccessoryType::Skin, 0);
    ASSERT_TRUE(color);
    EXPECT_EQ(color->value, 0);
}

TEST_F(AvatarRandomizerTest, TheRoutineLoadsEachDrawnAccessory) {
    Engine::Random::InitState(7);
    const auto model = std::make_shared<AvatarModel>();
    const Engine::RoutineHandle run =
        Engine::Routines::Start(nullptr, AvatarRandomizer::RandomizeAsync(m_Catalogue, model));
    ASSERT_TRUE(WaitUntil([&] { return !run.IsRunning(); }, 2.0));
    // The drawn ids must cover as many types as the catalogue lists, so a type left without an
    // entry fails here even before its id is looked at.
    EXPECT_EQ(static_cast<int>(model->AccessoryIDs().size()), m_Catalogue->AccessoriesByType.Count());
    for (const auto& [type, id] : model->AccessoryIDs()) {
        // Only an accessory that gets colours or a chroma is loaded to draw them.
        EXPECT_TRUE(IsLoaded(id) || m_Catalogue->IsCustoEmpty(id)) << static_cast<int>(type);
    }
    EXPECT_NE(model->GetTitleID(), 0);
}

}  // namespace
}  // namespace Quorvel
