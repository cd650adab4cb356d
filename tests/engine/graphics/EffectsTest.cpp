/*
 * Drives particles, trails, lines and sprites and checks what comes out. The particle and trail
 * tests advance time by stepping the frame loop in tenths of a second, so their counts depend on
 * how many frames have passed. The last test steps no frame: it renders once into a small texture
 * and reads single pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/effects/LineRenderer.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/graphics/effects/SpriteRenderer.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

using EffectsTest = Testing::BaseFixture;

void StepFrames(int frames, double seconds = 0.1) {
    for (int frame = 0; frame < frames; ++frame) {
        FrameLoop::Step(seconds);
    }
}

TEST_F(EffectsTest, BurstsEmitOnTheirCyclesAndParticlesCanBeReadAndWrittenOneByOne) {
    const Ref<ParticleSystem> system = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // Stopped and emptied first, so that nothing emitted under the default settings is counted
    // below.
    system->Stop();
    system->Clear();
    // Longer than the 1.7 seconds the test steps through, so no particle dies of age and the
    // counts come from the bursts alone.
    system->Main().StartLifetime = 10.0f;
    system->Main().StartSpeed = 0.0f;
    system->Main().MaxParticles = 12;
    system->Emission().RateOverTime = 0.0f;
    // Five particles at 0, 0.5 and 1 second would make 15, three more than the maximum of 12.
    system->Emission().Bursts = {{.Time = 0.0f, .Count = 5, .Cycles = 3, .Interval = 0.5f}};
    system->Play();

    StepFrames(1);
    EXPECT_EQ(system->ParticleCount(), 5);
    StepFrames(5);
    EXPECT_EQ(system->ParticleCount(), 10);
    // The third cycle finds room for only two.
    StepFrames(10);
    EXPECT_EQ(system->ParticleCount(), 12);

    std::vector<Particle> particles(20);
    // The buffer is larger than needed; GetParticles returns how many it filled, and the rest is
    // cut off.
    particles.resize(system->GetParticles(particles));
    ASSERT_EQ(particles.size(), 12u);
    particles[3].Position = {7, 0, 0};
    particles[3].Velocity = {0, 10, 0};
    // Replaces the whole set, so the twelve particles become four.
    system->SetParticles(std::span(particles).first(4));
    StepFrames(1);
    ASSERT_EQ(system->ParticleCount(), 4);
    EXPECT_NEAR(system->Particles()[3].Position.x, 7.0f, 1e-5f);
    // A speed of 10 for one frame of 0.1 seconds moves the particle by 1.
    EXPECT_NEAR(system->Particles()[3].Position.y, 1.0f, 1e-5f);

    particles.resize(30);
    system->SetParticles(particles);
    // Thirty were handed over, but the maximum of 12 holds here as well.
    EXPECT_EQ(system->ParticleCount(), 12);
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(EffectsTest, ATrailFollowsItsObjectAndForgetsWhatIsOlderThanItsTime) {
    const Ref<GameObject> comet = GameObject::Create("Comet");
    const Ref<TrailRenderer> trail = comet->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    // One unit per frame, so the object reaches x = 5 after half a second, which is just the
    // trail's time.
    for (int step = 1; step <= 5; ++step) {
        comet->GetTransform()->SetPosition({static_cast<float>(step), 0, 0});
        StepFrames(1);
    }
    EXPECT_GE(trail->PositionCount(), 4);
    EXPECT_NEAR(trail->Bounds().Max().x, 5.0f, 0.2f);
    EXPECT_LT(trail->Bounds().Min().x, 2.5f);

    trail->SetEmitting(false);
    // With no new points, 0.8 seconds outlast the trail's 0.5, and every point has expired.
    StepFrames(8);
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(EffectsTest, ALineAndASpriteReachThePictureWhereTheyStand) {
    const Ref<GameObject> eye = GameObject::Create("Eye");
    eye->GetTransform()->SetPosition({0, 0, -10});
    const Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // Half the height of the view: 4 units over 80 pixels make 20 pixels a unit.
    camera->SetOrthographicSize(2);
    camera->SetTargetTexture(RenderTexture::Create(80, 80).Get());
    camera->SetEnabled(false);

    const Ref<LineRenderer> line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 1, 0}, {2, 1, 0}});
    line->SetStartWidth(0.4f);
    line->SetEndWidth(0.4f);
    line->SetStartColor(Color(1, 0, 0));
    line->SetEndColor(Color(1, 0, 0));

    const Ref<Texture2D> green = Texture2D::Create(4, 4);
    green->SetPixels(std::vector<Color>(16, Color(0, 1, 0)));
    green->Apply();
    const Ref<GameObject> badge = GameObject::Create("Badge");
    badge->GetTransform()->SetPosition({0, -1, 0});
    badge->GetTransform()->SetLocalScale(Vector3(25.0f));
    badge->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(green.Get()).Get());

    camera->Render();
    const Bitmap picture = camera->TargetTexture()->Read();
    // Four bytes a pixel, with rows counted from the bottom: y = 1 in the scene is row (1 + 2) *
    // 20 = 60.
    const auto at = [&picture](int x, int y) { return &picture.Bytes[(static_cast<size_t>(y) * 80 + x) * 4]; };
    // One unit is 20 pixels: the line runs along y = 60, the sprite covers the middle of the lower half.
    EXPECT_EQ(at(10, 60)[0], 255);
    EXPECT_EQ(at(10, 60)[1], 0);
    EXPECT_EQ(at(40, 20)[1], 255);
    EXPECT_EQ(at(40, 20)[0], 0);
    // The line is 8 pixels thick around row 60 and the sprite sits around row 20, so neither
    // reaches the centre.
    EXPECT_EQ(at(40, 40)[0] + at(40, 40)[1], 0);
}

}  // namespace
}  // namespace Engine
