/*
 * Checks that components drive animator parameters and shared flags: a flag opens late in each
 * animation loop, a bool follows a game mode, and a point on a circle fills two floats. The
 * fixture stores a looping controller and a flag asset before each test; the tests build objects
 * from YAML that names them, step frames where time matters, and read the outcome back from the
 * animator or the loaded asset.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/animation/controllers/Animator.h"
#include "engine/content/Assets.h"
#include "game/behaviours/AllowTransition.h"
#include "game/behaviours/AnimatorBooleanSetterFromGameMode.h"
#include "game/behaviours/TrackAnimationRotate.h"
#include "game/screens/stack/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class StillGameManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<StillGameManager>&) {}
    // There is no co_ keyword in the body, so the throw comes at the call itself, not when the
    // routine is resumed.
    Engine::Routine GoToAsync(std::string) override { throw std::logic_error("no scenes here"); }
};

const Engine::Registered<StillGameManager> c_StillGameManagerType;

class AnimatorParametersTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        AddContent("Data/Loop.yaml", R"(type: AnimatorController
parameters: [[Classic, Bool], [X, Float], [Y, Float]]
states:
  - name: Spin
    clip: {loop: true, curves: [{field: position.x, keys: [[0, 0], [1, 1]]}]}
)");
        AddContent("Data/Window.yaml", "type: BooleanOnChangeVariable\nvalue: false\n");
    }
};

TEST_F(AnimatorParametersTest, AWindowOpensTheFlagAroundItsTimeOfEachLoop) {
    const auto root = Build(R"(name: Spinner
Animator: {controller: Data/Loop}
AllowTransition: {animator: ., TransitionBool: Data/Window, EnableAtNormalizedTime: 0.95}
)");
    const auto animator = root->GetComponent<Engine::Animator>();
    const auto window = Engine::Assets::Load<DataAssets::Variables::BooleanOnChangeVariable>("Data/Window");
    int opened = 0;
    int checked = 0;
    // normalizedTime goes on counting past 1 while the clip loops, so fmod keeps the fraction: 2.9
    // becomes 0.9.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        const float loop = std::fmod(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
        // Away from the edges, where the frame's order decides.
        if (std::abs(loop - 0.85f) < 0.02f || loop > 0.98f || loop < 0.02f) {
            continue;
        }
        ++checked;
        // The flag is expected from 0.1 before the configured 0.95. A sample of 0.50 must read
        // false and 0.90 true, while 0.86 was skipped as too close to the edge.
        EXPECT_EQ(window->Value(), loop >= 0.85f) << loop;
        opened += window->Value() ? 1 : 0;
    }
    // Without these two counts the loop could pass while checking nothing, for instance if the
    // time stayed at 0 and each frame were skipped.
    EXPECT_GT(checked, 100);
    EXPECT_GT(opened, 5);

    const auto allow = root->GetComponent<AllowTransition>();
    // Both calls write the flag at once; no frame is stepped before it is read.
    allow->DisabbleTransitionParameter();
    EXPECT_FALSE(window->Value());
    allow->AllowTransitioParameter();
    EXPECT_TRUE(window->Value());
}

TEST_F(AnimatorParametersTest, AGameModeFlagAndAPointOnTheCircleReachTheAnimator) {
    const auto manager = Engine::GameObject::Create("QvGameManager")->AddComponent<StillGameManager>();
    // The manager and its mode are in place before Build, because the first expectations follow it
    // without a step.
    GameManager::SetInstance(manager.Get());
    manager->SetCurrentGameMode(GameModes::Classic);
    AddContent("Data/Position.yaml", "type: FloatVariable\nvalue: 1\n");
    const auto root = Build(R"(name: Stage
Animator: {controller: Data/Loop}
AnimatorBooleanSetterFromGameMode: {animator: ., ParameterName: {ConstantValue: Classic}, gameMode: Classic}
TrackAnimationRotate: {animator: ., PointNumber: 4, FloatX: X, FloatY: Y, positionTarget: Data/Position}
children:
  - name: Older
    Animator: {controller: Data/Loop}
    ZR2024.AnimatorBooleanSetterFromGameMode:
      animator: .
      ParameterName: {ConstantValue: Classic}
      ParameterValue: {ConstantValue: Feat}
      gameMode: Classic
)");
    const auto animator = root->GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator->GetBool("Classic"));
    // The circle starts at the top, so position 1 of 4 is a quarter turn from (0, 1) and gives (1,
    // 0).
    EXPECT_NEAR(animator->GetFloat("X"), 1.0f, 1e-6f);
    EXPECT_NEAR(animator->GetFloat("Y"), 0.0f, 1e-6f);
    EXPECT_NEAR(TrackAnimationRotate::GetPointOnCircle(0.0f).y, 1.0f, 1e-6f);

    const auto older = root->GetTransform()->Find("Older");
    // The manager's mode is Classic, yet the flag is false: this form goes by its own
    // ParameterValue, which starts as Feat. SetValue replaces that value and writes the parameter
    // without a frame.
    EXPECT_FALSE(older->GetComponent<Engine::Animator>()->GetBool("Classic"));
    older->GetComponent<AnimatorBooleanSetterFromGameMode>()->SetValue(GameModes::Classic);
    EXPECT_TRUE(older->GetComponent<Engine::Animator>()->GetBool("Classic"));
    // The instance is static state, so it is cleared to keep this test's manager from reaching
    // later tests.
    GameManager::SetInstance(nullptr);
}

}  // namespace
}  // namespace Quorvel
