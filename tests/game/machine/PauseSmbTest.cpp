/*
 * Checks that two animator state behaviours raise their bound events when the machine leaves their
 * state, not when it enters it. The events are bound in YAML to assets that count calls, so
 * flipping one Bool parameter and running some frames shows which event was raised.
 */
#include <gtest/gtest.h>

#include "engine/animation/controllers/Animator.h"
#include "engine/content/Assets.h"
#include "game/screens/machine/PauseAppearSmb.h"
#include "game/screens/machine/PauseDisappearSmb.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// An asset that counts its rings, for events bound in assets.
class PauseBell : public Engine::DataAsset {
public:
    // The YAML binds the event to its method by the string "Ring", so this name and the one in the
    // controller must stay the same.
    static void Describe(Engine::TypeBuilder<PauseBell>& type) { type.Method("Ring", &PauseBell::Ring); }
    void Ring() { ++rings; }
    int rings = 0;
};

const Engine::Registered<PauseBell> c_PauseBellType;

class PauseSmbTest : public Testing::EngineFixture {};

// Pause panels hang their show and hide ends on these two; both fire when their state is left.
TEST_F(PauseSmbTest, ThePausePanelStatesFireTheirEventsWhenLeft) {
    AddContent("Data/Appeared.yaml", "type: PauseBell\n");
    AddContent("Data/Disappeared.yaml", "type: PauseBell\n");
    AddContent("Data/PauseFlow.yaml", R"(type: AnimatorController
parameters: [[Paused, Bool]]
states:
  - name: Hidden
    behaviours: [{type: ZR2024.PauseDisappearSmb, engineEvent: {target: Data/Disappeared, method: Ring}}]
    transitions: [{to: Shown, when: [Paused]}]
  - name: Shown
    behaviours: [{type: ZR2024.PauseAppearSmb, engineEvent: {target: Data/Appeared, method: Ring}}]
    transitions: [{to: Hidden, when: [not Paused]}]
)");
    const auto panel = Build("name: Pause\nAnimator: {controller: Data/PauseFlow}\n");
    const auto animator = panel->GetComponent<Engine::Animator>();
    // These must be the same instances that the events call, otherwise the counts read here would
    // stay 0.
    const auto appeared = Engine::Assets::Load<PauseBell>("Data/Appeared");
    const auto disappeared = Engine::Assets::Load<PauseBell>("Data/Disappeared");

    animator->SetBool("Paused", true);
    Step(3);
    // Going from Hidden to Shown leaves just Hidden, so its event has fired once, while entering
    // Shown has raised nothing.
    EXPECT_EQ(disappeared->rings, 1);
    EXPECT_EQ(appeared->rings, 0);
    animator->SetBool("Paused", false);
    Step(3);
    EXPECT_EQ(appeared->rings, 1);
}

}  // namespace
}  // namespace Quorvel
