/*
 * Rolls random avatar looks with the fixture's managers and checks what was drawn. Roll runs a
 * manager's Randomize routine to its end, after which ExpectSound holds the look against the
 * fixture's palettes and item rules, and Bytes turns it into data that can be compared. The draws
 * come from the shared Engine::Random state, so a test that needs repeatable looks seeds it before
 * its first roll. Other tests cover a forced empty item, the animations of the asynchronous
 * manager and a body that cannot be made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/math/Random.h"
#include "engine/net/data/DataWriter.h"
#include "game/config/zr2024/GameConfig.h"
#include "tests/avatar/manager2024/Manager2024Fixture.h"

namespace Quorvel::ZR2024 {
namespace {

constexpr int c_Hats = static_cast<int>(AccessoryType::Hats);
constexpr int c_Glasses = static_cast<int>(AccessoryType::Glasses);
constexpr int c_Pop = static_cast<int>(PersonalizableAnimationType::Pop);

Engine::Color Rgb(int red, int green, int blue) {
    return Engine::Color(static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                         static_cast<float>(blue) / 255.0f, 1.0f);
}

// The palettes of the fixture's lists, by type and sub-colour.
const std::vector<Engine::Color> c_SkinTones = {Rgb(0xF2, 0xD0, 0xB0), Rgb(0xC0, 0x88, 0x60), Rgb(0x6A, 0x40, 0x28)};
const std::vector<Engine::Color> c_HatColors = {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(255, 255, 255)};
const std::vector<Engine::Color> c_Shades = {Rgb(0x20, 0x20, 0x20), Rgb(0x80, 0x80, 0x80)};

// Answers null for a type without a palette here, which ExpectSound takes as a failure. For hats,
// sub-colour 0 uses the four hat colours and any other the two shades, so a value of 3 is in range
// for one and not for the other.
const std::vector<Engine::Color>* PaletteOf(AccessoryType type, int subColor) {
    switch (type) {
        case AccessoryType::Skin:
            return &c_SkinTones;
        case AccessoryType::Hats:
            return subColor == 0 ? &c_HatColors : &c_Shades;
        case AccessoryType::Glasses:
            return &c_Shades;
        default:
            return nullptr;
    }
}

class RandomLooks2024 : public Manager2024Fixture {
protected:
    /// Runs a random look of the slot to its end.
    void Roll(AvatarManagerBase& manager, const std::shared_ptr<AvatarSavedData>& look, int slot = 0) {
        // A failed ASSERT leaves only this helper; the calling test goes on with the look as the
        // routine left it.
        const Engine::RoutineHandle roll = manager.StartRoutine(manager.Randomize(nullptr, slot, look, false));
        ASSERT_TRUE(WaitUntil([&] { return !roll.IsRunning(); }, 1));
    }

    std::vector<std::uint8_t> Bytes(const AvatarSavedData& look) {
        Engine::DataWriter writer;
        look.Serialize(writer);
        return writer.CopyBytes();
    }
};

// Takes the first skin colour as the reference and walks the colours in their stored order, which
// is why a hands colour ahead of the skin fails.
void ExpectSound(const AvatarSavedData& look) {
    EXPECT_NE(look.personalizationsIndexes[c_Hats], 2) << "a locked hat";
    EXPECT_FALSE(look.personalizationsIndexes[c_Hats] == 1 && look.personalizationsIndexes[c_Glasses] == 1)
        << "a hat with glasses that it cannot be worn with";
    const TypedColor* skin = nullptr;
    bool hatColors = false;
    for (const std::shared_ptr<TypedColor>& color : look.colors) {
        ASSERT_TRUE(color);
        if (color->type == AccessoryType::Skin && skin == nullptr) {
            skin = color.get();
        }
        if (color->type == AccessoryType::Hands) {
            ASSERT_NE(skin, nullptr) << "the hands come after the skin";
            EXPECT_EQ(color->value, skin->value);
            EXPECT_EQ(color->fadeValue, skin->fadeValue);
            EXPECT_EQ(color->GetColor(), skin->GetColor());
            // PaletteOf has no entry for hands, so going on to the palette check would fail on
            // null.
            continue;
        }
        hatColors = hatColors || color->type == AccessoryType::Hats;
        const std::vector<Engine::Color>* palette = PaletteOf(color->type, color->subColorIndex);
        ASSERT_NE(palette, nullptr);
        const auto size = static_cast<int>(palette->size());
        ASSERT_GE(color->value, 0);
        ASSERT_LT(color->value, size);
        ASSERT_GE(color->fadeValue, 0);
        ASSERT_LE(color->fadeValue, 5);
        // A fade of 5 is the next colour; the last colour fades towards the first.
        const Engine::Color from = (*palette)[color->value];
        // The remainder wraps the last colour to the first: a hat value of 3 gives (3 + 1) % 4 =
        // 0, so a fade of 2 lies 2 / 5 = 0.4 of the way from white to red.
        const Engine::Color to = (*palette)[(color->value + 1) % size];
        const Engine::Color expected = from + (to - from) * (static_cast<float>(color->fadeValue) / 5.0f);
        const Engine::Color got = color->GetColor();
        EXPECT_NEAR(got.r, expected.r, 1e-5);
        EXPECT_NEAR(got.g, expected.g, 1e-5);
        EXPECT_NEAR(got.b, expected.b, 1e-5);
    }
    EXPECT_NE(skin, nullptr);
    // Colours drawn for a type replace its chroma, which would hide them.
    if (hatColors) {
        EXPECT_EQ(look.chromasIndexes[c_Hats], 0);
    }
}

TEST_F(RandomLooks2024, AFixedSeedRepeatsTwoHundredSoundLooks) {
    AvatarManager& manager = Manager();
    std::vector<std::vector<std::uint8_t>> first;
    Engine::Random::InitState(2024);
    int chromas = 0;
    int emptyHats = 0;
    for (int roll = 0; roll < 200; ++roll) {
        const auto look = std::make_shared<AvatarSavedData>();
        Roll(manager, look);
        ExpectSound(*look);
        chromas += look->chromasIndexes[c_Hats] != 0 ? 1 : 0;
        emptyHats += look->personalizationsIndexes[c_Hats] == 0 ? 1 : 0;
        first.push_back(Bytes(*look));
    }
    // Every path was taken: chromas, empty hats and both base bodies.
    EXPECT_GT(chromas, 0);
    EXPECT_GT(emptyHats, 0);
    EXPECT_EQ(manager.GetAvatar(0), nullptr);  // each temporary body is gone again

    // Only the random state is put back. The manager is the same one, so equal bytes also show
    // that the first 200 rolls left nothing behind in it that sways a draw.
    Engine::Random::InitState(2024);
    for (int roll = 0; roll < 200; ++roll) {
        const auto look = std::make_shared<AvatarSavedData>();
        Roll(manager, look);
        ASSERT_EQ(Bytes(*look), first[static_cast<std::size_t>(roll)]) << "look " << roll;
    }
}

TEST_F(RandomLooks2024, ReRollingOneLookNeverKeepsAChromaOverDrawnColours) {
    AvatarManager& manager = Manager();
    manager.LoadAvatar(nullptr, Look(0, 0), 1, false);
    Engine::Random::InitState(7);
    // One look is reused for all 200 rolls, so a chroma from an earlier roll may still be set when
    // hat colours are drawn, and the roll itself has to reset it to 0.
    const auto look = std::make_shared<AvatarSavedData>();
    for (int roll = 0; roll < 200; ++roll) {
        Roll(manager, look, 1);
        ExpectSound(*look);
    }
    // The slot's own body stays, whatever base was drawn.
    ASSERT_NE(manager.GetAvatarRender(1), nullptr);
    EXPECT_EQ(manager.GetAvatarRender(1)->genreIndex, 0);
}

TEST_F(RandomLooks2024, AListWithAnEmptyItemIsAlwaysDrawnEmptyAtFullChance) {
    AvatarManager& manager = Manager();
    // The config is a shared instance, so the changed chance would outlive this test if it were
    // not put back at the end.
    GameConfig& config = *GameConfig::Instance();
    const float before = config.emptyAccessoryPercent;
    config.emptyAccessoryPercent = 1.0f;
    Engine::Random::InitState(3);
    for (int roll = 0; roll < 40; ++roll) {
        const auto look = std::make_shared<AvatarSavedData>();
        Roll(manager, look);
        EXPECT_EQ(look->personalizationsIndexes[c_Hats], 0);
        for (const std::shared_ptr<TypedColor>& color : look->colors) {
            EXPECT_NE(color->type, AccessoryType::Hats);
        }
        // Glasses have no empty item and keep their colours.
        EXPECT_TRUE(std::any_of(look->colors.begin(), look->colors.end(),
                                [](const auto& color) { return color->type == AccessoryType::Glasses; }));
    }
    config.emptyAccessoryPercent = before;
}

TEST_F(RandomLooks2024, OnlyTheAsynchronousLookDrawsAnimations) {
    AvatarManager& manager = Manager();
    const auto look = std::make_shared<AvatarSavedData>();
    // 5 is a marker outside the values that the asynchronous draw may give here, 0 or 1, so
    // whether it survives tells if animations were drawn.
    look->animationsIndexes[c_Pop] = 5;
    Roll(manager, look);
    EXPECT_EQ(look->animationsIndexes[c_Pop], 5);

    AvatarManagerAddressables& addressables = AddressablesManager();
    Roll(addressables, look, 2);
    EXPECT_TRUE(look->animationsIndexes[c_Pop] == 0 || look->animationsIndexes[c_Pop] == 1);
    ExpectSound(*look);
    Step(1);
    EXPECT_EQ(addressables.GetAvatar(2), nullptr);

    // On a body that stands in the slot the look is drawn in the same frame.
    addressables.LoadAvatarAsync(nullptr, Look(0, 1), 2, false, {});
    ASSERT_TRUE(WaitUntil([&] { return addressables.GetAvatarRender(2) != nullptr; }, 1));
    look->animationsIndexes[c_Pop] = 5;
    const Engine::RoutineHandle roll = addressables.StartRoutine(addressables.Randomize(nullptr, 2, look, true));
    // No step lies between the start and this check: with a body already in the slot, the routine
    // finishes inside StartRoutine.
    EXPECT_FALSE(roll.IsRunning());
    EXPECT_NE(look->animationsIndexes[c_Pop], 5);
}

TEST_F(RandomLooks2024, TheAsynchronousLookEndsWhenItsBodyCannotBeMade) {
    AvatarManagerAddressables& manager = AddressablesManager(true);
    ExpectError("InstantiateAssetAsync failed to load asset : ZR2024/Test/NoBody");
    AllowErrors("NoBody");
    const auto look = std::make_shared<AvatarSavedData>();
    Roll(manager, look, 3);
    EXPECT_EQ(manager.GetAvatar(3), nullptr);
    // A look without colours shows that the routine gave up before drawing; a finished look would
    // at least hold a skin colour.
    EXPECT_TRUE(look->colors.empty());
}

}  // namespace
}  // namespace Quorvel::ZR2024
