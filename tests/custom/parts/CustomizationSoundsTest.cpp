/*
 * Calls the sound methods of two editions' classes one after another and counts how many audio
 * event instances each call starts. Both classes get the same playable event, so a count of 0
 * comes from the rule about silent first moves and not from a missing sound. The order of calls
 * matters, because whether a sound is heard depends on the one before it.
 */
#include "avatar/customization/parts/AvatarCustomizationSFX.h"
#include "avatar/customization/parts/zr2024/AvatarCustomizationSFX.h"
#include "engine/audio/events/EventInstance.h"
#include "engine/core/object/Edition.h"
#include "tests/game/sound/SoundFixture.h"

namespace Testing {
namespace {

using Engine::Audio::EventReference;

class CustomizationSoundsTest : public SoundFixture {
protected:
    // Counts the instances known to the whole studio system, so a single value means little; Heard
    // compares two of them.
    static std::size_t Playing() { return Quorvel::FmodManager::StudioSystem().Instances().size(); }

    /// How many sounds each call starts, in order.
    template <class Sfx>
    static std::vector<std::size_t> Heard(Sfx& sfx, const std::vector<void (Sfx::*)()>& calls) {
        std::vector<std::size_t> heard;
        for (const auto call : calls) {
            // Measured around each call: with 3 instances before and 4 after, the call is recorded
            // as 1, and a silent call as 0.
            const std::size_t before = Playing();
            (sfx.*call)();
            heard.push_back(Playing() - before);
        }
        return heard;
    }
};

// The quit confirmation opens with a sound; moving onto its first button is silent, the next move is heard. The
// editions disagree on which of the colour and item sounds count as navigation.
TEST_F(CustomizationSoundsTest, EachEditionMarksItsOwnNavigationSounds) {
    const EventReference beep = EventReference::Parse("event:/UI/Beep");
    {
        using Sfx = Quorvel::AvatarCustomizationSFX;
        const auto sfx = Engine::GameObject::Create("Sounds")->AddComponent<Sfx>();
        EXPECT_EQ(Sfx::Instance(), sfx.Get());
        // One event serves the four sounds used below, as the test counts sounds and does not tell
        // them apart.
        for (auto* event : {&sfx->showAreYouSure, &sfx->navigateAreYouSure, &sfx->showColors, &sfx->validateAsset}) {
            *event = beep;
        }
        // ShowColors is the navigation sound here: silent right after ValidateAsset, heard when
        // repeated.
        EXPECT_EQ(Heard<Sfx>(*sfx, {&Sfx::ShowAreYouSure, &Sfx::NavigateAreYouSure, &Sfx::NavigateAreYouSure,
                                    &Sfx::ValidateAsset, &Sfx::ShowColors, &Sfx::ShowColors}),
                  (std::vector<std::size_t>{1, 0, 1, 1, 0, 1}));
    }
    {
        using Sfx = Quorvel::ZR2024::AvatarCustomizationSFX;
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        const auto sfx = Engine::GameObject::Create("Sounds")->AddComponent<Sfx>();
        EXPECT_EQ(Sfx::Instance(), nullptr) << "each edition has its own instance";
        // The scope alone does not make this instance current; Instance gives null until the
        // active edition changes as well.
        Engine::SetActiveEdition(Engine::Edition::ZR2024);
        EXPECT_EQ(Sfx::Instance(), sfx.Get());
        for (auto* event : {&sfx->showAreYouSure, &sfx->navigateAreYouSure, &sfx->showColors, &sfx->validateAsset}) {
            *event = beep;
        }
        // The roles are swapped: ShowColors is heard at once, and the first ValidateAsset after it
        // is the silent one.
        EXPECT_EQ(Heard<Sfx>(*sfx, {&Sfx::ShowAreYouSure, &Sfx::NavigateAreYouSure, &Sfx::NavigateAreYouSure,
                                    &Sfx::ShowColors, &Sfx::ValidateAsset, &Sfx::ValidateAsset}),
                  (std::vector<std::size_t>{1, 0, 1, 1, 0, 1}));
    }
}

}  // namespace
}  // namespace Testing
