/*
 * Tests small decorative components one by one: a flip-book over a sprite atlas, selectable looks
 * for texts and graphics, particle bursts, a particle attractor and a banner that is shown and
 * hidden by animation. They share little beyond the engine fixture, which steps the frames they
 * run on. The flip-book tests go through Book to set one up, Run to step it and Shown to name the
 * sprite on display. The two probe classes open up references that the selectable components keep
 * protected.
 */
#include <gtest/gtest.h>

#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/graphics/effects/SpriteRenderer.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/decor/DesactiveOnSmbEvent.h"
#include "game/decor/ParticleAttractor.h"
#include "game/decor/ParticleBurst.h"
#include "game/decor/SelectableGraphicColor.h"
#include "game/decor/SelectableTextStyle.h"
#include "game/decor/SpriteAnimation.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// Gives the protected references of the style holders to the test.
class TextStyleProbe : public SelectableTextStyle {
public:
    static void Describe(Engine::TypeBuilder<TextStyleProbe>& /*type*/) {}
    void Use(Engine::Text* label) { text = label; }
};

class GraphicProbe : public SelectableGraphicColor {
public:
    static void Describe(Engine::TypeBuilder<GraphicProbe>& /*type*/) {}
    void Use(Engine::Graphic* target) { graphic = target; }
};

// The probes are added to objects as components, so they are registered like the other component
// types here.
const Engine::Registered<TextStyleProbe> c_TextStyleProbeType;
const Engine::Registered<GraphicProbe> c_GraphicProbeType;

class DecorTest : public Testing::EngineFixture {
protected:
    /// An atlas of sprites named so that their sorted order is Frame1, Frame2, ... whatever order they are added in.
    Engine::Ref<Engine::SpriteAtlas> Atlas(std::initializer_list<const char*> names) {
        const Engine::Ref<Engine::SpriteAtlas> atlas = Engine::Create<Engine::SpriteAtlas>();
        // All sprites share one small texture, since the tests tell them apart by name alone.
        const Engine::Ref<Engine::Texture2D> texture = Engine::Texture2D::Create(8, 8);
        for (const char* name : names) {
            const Engine::Ref<Engine::Sprite> sprite = Engine::Sprite::Create(texture.Get());
            sprite->SetName(name);
            atlas->Add(sprite.Get());
        }
        return atlas;
    }

    /// A flip-book made inactive, set up, then switched on.
    Engine::Ref<SpriteAnimation> Book(const Engine::Ref<Engine::SpriteAtlas>& atlas, bool loop) {
        const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Book");
        // Inactive while the atlas and flags are filled in, so that the book first becomes active
        // with its final settings.
        object->SetActive(false);
        object->AddComponent<Engine::SpriteRenderer>();
        const Engine::Ref<SpriteAnimation> book = object->AddComponent<SpriteAnimation>();
        book->spriteAtlas = atlas;
        book->loop = loop;
        book->play = true;
        object->SetActive(true);
        return book;
    }

    static std::string Shown(const SpriteAnimation& book) {
        const Engine::Ref<Engine::Sprite> sprite = book.outputRenderer->Sprite();
        // A dash stands for a renderer without a sprite, which keeps blank frames visible in the
        // lists compared below.
        return sprite ? sprite->Name() : "-";
    }

    /// The names shown after each of `frames` frames.
    std::vector<std::string> Run(const SpriteAnimation& book, int frames) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < frames; ++frame) {
            // The step comes before the reading, so the first entry is what the first frame
            // showed, not the state before it.
            Step();
            shown.push_back(Shown(book));
        }
        return shown;
    }
};

TEST_F(DecorTest, ALoopingFlipBookStartsWithItsLastFrameAndCycles) {
    // Added out of order on purpose: the book must play by name. Its counter starts at 0, the
    // sprite shown is the one before it, and before the first comes the last, Frame3.
    const Engine::Ref<SpriteAnimation> book = Book(Atlas({"Frame3", "Frame1", "Frame2"}), true);
    EXPECT_EQ(Run(*book, 5), (std::vector<std::string>{"Frame3", "Frame1", "Frame2", "Frame3", "Frame1"}));
}

TEST_F(DecorTest, AFlipBookWithoutLoopShowsTheFrameItIsGiven) {
    const Engine::Ref<SpriteAnimation> book = Book(Atlas({"Frame1", "Frame2", "Frame3"}), false);
    // Without loop the book does not advance its own counter, so 0 gives Frame3 twice.
    EXPECT_EQ(Run(*book, 2), (std::vector<std::string>{"Frame3", "Frame3"})) << "frame 0 stands for the last";
    book->currentFrame = 2;
    EXPECT_EQ(Run(*book, 1), (std::vector<std::string>{"Frame2"})) << "the frame before the one given";

    // A clip that keys a frame past the end shows nothing new, and the book goes blank after the end.
    book->currentFrame = 7;
    Step();
    EXPECT_EQ(Shown(*book), "Frame2");
    EXPECT_TRUE(book->reset);
    Step();
    EXPECT_EQ(Shown(*book), "-");
}

TEST_F(DecorTest, AnEmptyAtlasShowsNothing) {
    const Engine::Ref<SpriteAnimation> book = Book(Atlas({}), true);
    // With no sprites there is no last frame to wrap to, and the renderer must simply stay empty.
    EXPECT_EQ(Run(*book, 3), (std::vector<std::string>{"-", "-", "-"}));
}

TEST_F(DecorTest, TheSelectedAndNormalLooksHonourTransparency) {
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Label", UiRoot());
    const Engine::Ref<Engine::Text> label = object->AddComponent<Engine::Text>();
    const Engine::Ref<TextStyleProbe> style = object->AddComponent<TextStyleProbe>();
    style->Use(label.Get());
    // The alphas of 0.5 should never be seen: the component replaces them with 1 when opaque and 0
    // when transparent.
    style->normalColor = Engine::Color(1, 0, 0, 0.5f);
    style->selectedColor = Engine::Color(0, 1, 0, 0.5f);
    style->selectedStyles = Engine::FontStyles::Bold;
    style->selectedSize = 60.0f;

    // The first argument picks the selected or the normal look, the second makes it transparent.
    style->Select(true, false);
    EXPECT_EQ(label->GetColor(), Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(label->FontStyle(), Engine::FontStyles::Bold);
    EXPECT_EQ(label->FontSize(), 60.0f);
    style->Select(false, true);
    EXPECT_EQ(label->GetColor(), Engine::Color(1, 0, 0, 0));
    // Only the transparency changes; the normal look chosen by the last Select is kept, so the red
    // returns at full alpha.
    style->SetTransparent(false);
    EXPECT_EQ(label->GetColor(), Engine::Color(1, 0, 0, 1));

    const Engine::Ref<Engine::Image> border =
        Engine::GameObject::Create("Border", UiRoot())->AddComponent<Engine::Image>();
    const Engine::Ref<GraphicProbe> color = border->GetGameObject()->AddComponent<GraphicProbe>();
    // The graphic follows the same alpha rule as the text: the 0.2 turns into 0 or 1.
    color->Use(border.Get());
    color->selectedColor = Engine::Color(0, 0, 1, 0.2f);
    color->Select(true, true);
    EXPECT_EQ(border->GetColor(), Engine::Color(0, 0, 1, 0));
    color->Select(true, false);
    EXPECT_EQ(border->GetColor(), Engine::Color(0, 0, 1, 1));
}

TEST_F(DecorTest, ABurstOfNoParticlesIsSetUpButNotPlayed) {
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Sparks");
    const Engine::Ref<Engine::ParticleSystem> system = object->AddComponent<Engine::ParticleSystem>();
    // Stopped by hand, so that IsPlaying further down tells whether the burst started it.
    system->Stop();
    const Engine::Ref<ParticleBurst> burst = object->AddComponent<ParticleBurst>();
    burst->ps = system;
    burst->particlesSize = 3.0f;

    // The particle number has not been set, so the burst is written with a count of 0. Looping and
    // size are applied all the same, and just the start is left out.
    burst->BurstParticles();
    EXPECT_FALSE(system->Main().Loop);
    EXPECT_EQ(system->Main().StartSizeMultiplier(), 3.0f);
    ASSERT_EQ(system->Emission().Bursts.size(), 1u);
    EXPECT_EQ(system->Emission().Bursts[0].Count, 0);
    EXPECT_FALSE(system->IsPlaying());

    burst->particlesNumber = DataAssets::Variables::IntReference(12);
    burst->UseColor = true;
    burst->particlesColor = Engine::Color(1, 0, 0, 1);
    burst->BurstParticles();
    // The particles appear when the system next runs, not inside BurstParticles.
    Step();
    EXPECT_EQ(system->ParticleCount(), 12);
    EXPECT_EQ(system->Main().StartColor, Engine::Color(1, 0, 0, 1));
    // Disabling removes the 12 live particles as well as ending the emission.
    burst->onDisable();
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsEmitting());

    // Cycled: one particle a burst, as many bursts as particles, spread over the time played so far.
    system->Play();
    // Half a second of play is what the interval is worked out from: 0.5 / 12 times the speed of 2
    // is about 0.083. The tolerance of 0.01 allows for the wait ending on a whole frame.
    Wait(0.5);
    burst->UseCycleEmit = true;
    burst->particlesSpeed = 2.0f;
    burst->BurstParticles();
    const Engine::ParticleBurstSetting& cycled = system->Emission().Bursts.at(0);
    EXPECT_EQ(cycled.Count, 1);
    EXPECT_EQ(cycled.Cycles, 12);
    EXPECT_NEAR(cycled.Interval, 2.0f * (0.5f / 12.0f), 0.01f);
}

TEST_F(DecorTest, TheAttractorPullsLiveParticlesTowardsItsTarget) {
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Dust");
    object->SetActive(false);
    const Engine::Ref<Engine::ParticleSystem> system = object->AddComponent<Engine::ParticleSystem>();
    // No speed, a long life, world space and no emission of its own: whatever moves the particle
    // must be the attractor.
    system->Main().StartSpeed = 0.0f;
    system->Main().StartLifetime = 100.0f;
    system->Main().Space = Engine::ParticleSpace::World;
    system->Emission().RateOverTime = 0.0f;
    const Engine::Ref<particleAttractor> attractor = object->AddComponent<particleAttractor>();
    // The system is never handed to the attractor, which has to pick it up from its own object.
    attractor->autoInit = true;
    // Equal limits leave just one possible speed, so the distances below can be calculated.
    attractor->speedMin = 6.0f;
    attractor->speedMax = 6.0f;
    const Engine::Ref<Engine::GameObject> goal = Engine::GameObject::Create("Goal");
    goal->GetTransform()->SetLocalPosition({10, 0, 0});
    attractor->target = goal->GetTransform();
    object->SetActive(true);
    // Makes one particle live, then overwrites it with a default one at the origin, so that the
    // start position is known.
    system->Emit(1);
    system->SetParticles(std::vector<Engine::Particle>{Engine::Particle{}});

    // Nothing to do still writes the particles back.
    Step();
    EXPECT_EQ(system->ParticleCount(), 1);
    EXPECT_EQ(attractor->numParticlesAlive, 1);
    EXPECT_EQ(system->Particles()[0].Position, Engine::Vector3(0, 0, 0));

    // A step of 6 per second over a sixtieth of a second is 0.1: linear covers a tenth of the way, move 0.1 units.
    attractor->Type = {particleAttractor::eParticleType::Linear};
    Step();
    // From 0 towards the goal at 10, a tenth of the way is 1.0.
    EXPECT_NEAR(system->Particles()[0].Position.x, 1.0f, 1e-4f);
    attractor->Type = {particleAttractor::eParticleType::Move};
    Step();
    // This mode carries on from 1.0 and adds a fixed 0.1 however far the goal is.
    EXPECT_NEAR(system->Particles()[0].Position.x, 1.1f, 1e-4f);
}

TEST_F(DecorTest, ShowingAnimatesTheObjectInAndTheAnimationHidesIt) {
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Banner");
    const Engine::Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
    const Engine::Ref<Engine::AnimatorController> controller = Engine::Create<Engine::AnimatorController>();
    // One parameter and no states are enough here, since the test only looks at the value written
    // to Active.
    controller->parameters.push_back({.name = "Active", .nameHash = Engine::AnimatorParameterId("Active").hash});
    animator->SetController(controller.Get());
    const Engine::Ref<DesactiveOnSmbEvent> toggle = object->AddComponent<DesactiveOnSmbEvent>();
    toggle->animator = animator;
    // Starts hidden, so SetVisible(true) has to switch the object on as well as set Active.
    object->SetActive(false);
    EXPECT_FALSE(toggle->Visible());
    toggle->SetVisible(true);
    EXPECT_TRUE(toggle->Visible());
    EXPECT_TRUE(animator->GetBool("Active"));
    // Hiding takes two steps: this call only clears Active, so the object stays on while its
    // animation plays. OnDesactivation, called by hand here, then switches it off.
    toggle->SetVisible(false);
    EXPECT_TRUE(toggle->Visible()) << "the hide animation ends it";
    EXPECT_FALSE(animator->GetBool("Active"));
    toggle->OnDesactivation();
    EXPECT_FALSE(toggle->Visible());
}

}  // namespace
}  // namespace Quorvel
