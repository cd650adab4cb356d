/*
 * Plays one gallery scene from start to end and checks it at chosen moments: first the fade, chime
 * and greeting of its timeline, then the dance that a tap starts, and last the pixels of the view.
 * Each Wait moves the same scene on, so a check depends on the waits before it, and a changed wait
 * shifts the later moments too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/controllers/Animator.h"
#include "engine/audio/scene/AudioSource.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine {
namespace {

using ModelSceneTest = Testing::EngineFixture;

TEST_F(ModelSceneTest, TheTimelineFadesTheCardChimesAndGreetsAndTheButtonMakesTheModelDance) {
    OpenGalleryScene("graphics/Model");
    const Ref<CanvasGroup> card = Get<CanvasGroup>("Card");
    EXPECT_LT(card->Alpha(), 0.3f);
    EXPECT_FALSE(IsShown("Bubble"));
    // Counted from the opening, the chime is checked at about 0.35 s, the full card at 0.7 s and
    // the bubble at 1.3 s.
    Wait(0.35);
    EXPECT_TRUE(Get<AudioSource>("Chime")->IsPlaying());
    Wait(0.35);
    EXPECT_FLOAT_EQ(card->Alpha(), 1.0f);
    Wait(0.6);
    EXPECT_TRUE(IsShown("Bubble"));

    const Ref<Animator> animator = Get<Animator>("Stage/Buddy");
    const Ref<SkinnedMeshRenderer> body = Get<SkinnedMeshRenderer>("Stage/Buddy");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    Tap("Dance");
    Wait(0.5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Dance"));
    const int blink = body->SharedMesh()->GetBlendShapeIndex("Blink");
    EXPECT_GT(body->GetBlendShapeWeight(blink), 90.0f);
    Wait(2.0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));

    // The card shows what the model's camera draws: the lit body, in the strong accent colour, on the dim card.
    const auto saturation = [](const Color& color) {
        // Any grey gives 0 and a pure red gives 1.
        return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
    };
    EXPECT_GT(saturation(PixelAt(PointOf("View", {0.5f, 0.45f}))), 0.4f);
    EXPECT_LT(saturation(PixelAt(PointOf("View", {0.05f, 0.05f}))), 0.25f);
}

}  // namespace
}  // namespace Engine
