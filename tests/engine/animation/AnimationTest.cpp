/*
 * Writes a small stage as YAML into a temporary folder, loads it and steps it a tenth of a second
 * at a time, then checks the scene and the hooks that ran. An Animator moves Leaf's position while
 * a timeline drives Leaf's scale, hides Lamp and runs a clip, so the two can be checked apart. The
 * fixture writes the files before it loads Stage, which refers to Door by name.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/animation/controllers/Animator.h"
#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

struct CountingSmb : StateMachineBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override { notes += "+" + state.name; }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override { notes += "-" + state.name; }

    std::string notes;
};

// Shared by all Noters, since CreatePlayable makes them out of a test's reach; a test clears it
// before relying on the order of the hooks.
std::string s_ClipHooks;

struct NotingClip : PlayableAsset {
    struct Noter : PlayableBehaviour {
        void OnPlayableCreate() override { s_ClipHooks += "create "; }
        void OnBehaviourPlay() override { s_ClipHooks += "enter "; }
        void OnBehaviourPause() override { s_ClipHooks += "leave "; }
        void OnPlayableDestroy() override { s_ClipHooks += "destroy"; }
    };

    std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector&) override { return std::make_shared<Noter>(); }
};

// The YAML below gives both types by name only, so they are registered at start-up, ahead of any
// fixture that loads it.
const Registered<CountingSmb> c_CountingSmbType;
const Registered<NotingClip> c_NotingClipType;

class AnimationTest : public Testing::BaseFixture {
protected:
    AnimationTest() {
        ContentFiles::AddRoot(TempFolder());
        // Leaving Shut takes both conditions, and Level 1 is not enough. Opening's curve stays
        // flat at 10, so during the half-second blend Leaf's x is ten times the blend weight; its
        // last key makes the clip two seconds long.
        WriteFile("Door.yaml", R"(
type: AnimatorController
parameters: [[Open, Trigger], [Level, Int]]
states:
  - name: Shut
    transitions: [{to: Opening, when: [Open, Level > 1], duration: 0.5}]
  - name: Opening
    clip: {curves: [{path: ~Leaf, field: position.x, keys: [[0, 10], [2, 10]]}]}
    behaviours: [{type: CountingSmb}]
    transitions: [{to: Shut}]
)");
        WriteFile("Wide.yaml", R"(
type: AnimatorOverrideController
controller: Door
overrides: {Opening: {curves: [{path: ~Leaf, field: position, keys: [[0, [40, 0, 0]]]}]}}
)");
        WriteFile("Stage.yaml", R"(
Animator: {controller: Door}
PlayableDirector:
  bindings: {Mover: ~Leaf}
  signals: {Hide: {target: ~Lamp, method: SetActive, argument: false}}
  timeline:
    tracks:
      - {type: AnimationTrack, name: Mover, curves: [{field: scale, keys: [[0, 0], [1, 2]], interpolation: Linear}]}
      - {type: SignalTrack, signals: [[1, Hide]]}
      - {clips: [{start: 0.2, duration: 0.2, asset: {type: NotingClip}}]}
children: [{name: Frame, children: [{name: Leaf}]}, {name: Lamp}]
)");
        stage = Instantiate(Assets::Load<GameObject>("Stage"));
        leaf = stage->GetTransform()->Find("Frame/Leaf");
    }

    static void Run(int tenths) {
        for (int step = 0; step < tenths; ++step) {
            FrameLoop::Step(0.1);
        }
    }

    Ref<GameObject> stage;
    Ref<Transform> leaf;
};

TEST_F(AnimationTest, AControllerWaitsForItsConditionsBlendsAndReturnsToRest) {
    const Ref<Animator> animator = stage->GetComponent<Animator>();
    animator->SetTrigger("Open");
    Run(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Shut"));

    animator->SetInteger(Animator::StringToHash("Level"), 2);
    // The first step starts the blend and the other two advance it: 0.2 of 0.5 seconds is a weight
    // of 0.4, so x is 4. The trigger outlasted the wait for Level and is used up only now.
    Run(3);
    EXPECT_FALSE(animator->GetBool("Open"));
    EXPECT_NEAR(leaf->LocalPosition().x, 4.0f, 1e-3f);

    // Eleven steps after Level changed, the state is 1.0 second into its 2. Twelve more pass the
    // end, where the transition without conditions leads back to Shut.
    Run(8);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().length, 2.0f);
    Run(12);
    EXPECT_EQ(leaf->LocalPosition().x, 0.0f);
    EXPECT_EQ(animator->GetBehaviour<CountingSmb>()->notes, "+Opening-Opening");
    EXPECT_THAT(LogLines(), testing::IsEmpty());
}

TEST_F(AnimationTest, AnOverrideSwappedInPlaysItsOwnClipAndKeepsTheParameters) {
    const Ref<Animator> animator = stage->GetComponent<Animator>();
    animator->SetInteger("Level", 3);

    animator->SetController(Assets::Load<RuntimeAnimatorController>("Wide"));
    animator->Play("Opening");
    animator->Advance(0);

    EXPECT_EQ(leaf->LocalPosition().x, 40.0f);
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    animator->Rebind();
    EXPECT_EQ(leaf->LocalPosition().x, 0.0f);
}

TEST_F(AnimationTest, ATimelineAnimatesRunsItsClipsSignalsAtItsEndAndStops) {
    const Ref<PlayableDirector> director = stage->GetComponent<PlayableDirector>();
    const Ref<GameObject> lamp = stage->GetTransform()->Find("Lamp")->GetGameObject();
    int stops = 0;
    director->OnStopped.Subscribe(nullptr, [&stops](PlayableDirector&) { ++stops; });
    s_ClipHooks.clear();

    // Evaluate poses the stage at the end time but fires no signal, so Lamp stays active although
    // Hide lies at 1 second.
    director->SetTime(director->Duration());
    director->Evaluate();
    EXPECT_EQ(leaf->LocalScale(), Vector3(2));
    EXPECT_TRUE(lamp->ActiveSelf());

    // Play begins again from zero. The first step shows time 0, so six steps reach 0.5 seconds,
    // halfway from scale 0 to 2.
    director->Play();
    Run(6);
    EXPECT_NEAR(leaf->LocalScale().y, 1.0f, 1e-3f);
    Run(7);
    EXPECT_EQ(leaf->LocalScale(), Vector3(2));
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(s_ClipHooks, "create enter leave destroy");
}

TEST_F(AnimationTest, TheClipThatATracksCurvesMadeGoesWithTheLayout) {
    const auto clips = [] {
        return std::ranges::count_if(ObjectStore::All(), [](const Ref<Object>& object) {
            return object.As<AnimationClip>() && object->Name().empty();
        });
    };
    // Without clips to begin with, the zero at the end would prove nothing.
    ASSERT_GT(clips(), 0);
    Destroy(stage.Get());
    FrameLoop::Step(0.1);
    // A plain pointer: a handle held during the release would count as a holder.
    GameObject* layout = Assets::Load<GameObject>("Stage").Get();
    ASSERT_TRUE(Assets::UnloadReleased(*layout));
    FrameLoop::Step(0.1);
    EXPECT_EQ(clips(), 0);
}

}  // namespace
}  // namespace Engine
