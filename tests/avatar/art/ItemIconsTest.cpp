#include <gtest/gtest.h>

#include <string>

#include "avatar/model/zr2024/PersonalizationTypes.h"
#include "avatar/personalization/zr2024/PersonalizableAnimation.h"
#include "avatar/personalization/zr2024/PersonalizationIconDatabase.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/textures/Sprite.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// What an icon shows: how much of it is drawn, and how bright that is on average.
struct Drawn {
    float coverage = 0.0f;
    float brightness = 0.0f;
};

Drawn Measure(const Engine::Sprite& icon) {
    Drawn drawn;
    float opaque = 0.0f;
    const auto pixels = icon.Texture()->GetPixels();
    for (const Engine::Color& pixel : pixels) {
        if (pixel.a < 0.5f) {
            continue;
        }
        opaque += 1.0f;
        drawn.brightness += (pixel.r + pixel.g + pixel.b) / 3.0f;
    }
    drawn.coverage = opaque / static_cast<float>(pixels.size());
    drawn.brightness = opaque > 0.0f ? drawn.brightness / opaque : 0.0f;
    return drawn;
}

using ItemIcons = Testing::EngineFixture;

/// The 2024 editor finds each dance's icon in the icon database by its id: every dance of every genre has one that
/// draws a picture, not a blank or a square of one colour.
TEST_F(ItemIcons, EveryDanceHasAPicture) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    const auto icons = Engine::Assets::Load<ZR2024::PersonalizationIconDatabase>("ZR2024/Avatar/Icons");
    ASSERT_TRUE(icons);
    for (int genre = 0; genre < static_cast<int>(ZR2024::PersonalizableAnimationType::Count); ++genre) {
        for (int variant = 0; variant < 3; ++variant) {
            ZR2024::PersonalizableAnimation dance;
            dance.PersonalizationID = "AN_" +
                                      Engine::EnumName(static_cast<ZR2024::PersonalizableAnimationType>(genre)) +
                                      std::to_string(variant);
            const Engine::Ref<Engine::Sprite> icon = icons->GetIcon(&dance);
            ASSERT_TRUE(icon && icon->Texture()) << dance.PersonalizationID;
            const Drawn drawn = Measure(*icon);
            EXPECT_GT(drawn.coverage, 0.3f) << dance.PersonalizationID;
            EXPECT_LT(drawn.coverage, 0.95f) << dance.PersonalizationID << " fills its square";
        }
    }
}

/// Light, medium and dark skin: each icon shows its own tone, darker from one to the next.
TEST_F(ItemIcons, SkinTonesShowTheirTone) {
    float previous = 2.0f;
    for (const char* tone : {"SK_Tone01", "SK_Tone02", "SK_Tone03"}) {
        const auto icon = Engine::Assets::Load<Engine::Sprite>(std::string("Avatar/Icons/") + tone);
        ASSERT_TRUE(icon && icon->Texture()) << tone;
        const float brightness = Measure(*icon).brightness;
        EXPECT_LT(brightness, previous - 0.08f) << tone << " is no darker than the tone before it";
        previous = brightness;
    }
}

}  // namespace
}  // namespace Quorvel
