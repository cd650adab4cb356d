/*
 * Checks how avatars choose an animator controller for each state, and how the shared state asset
 * keeps its flags and raises its cues. The fixture loads that asset from YAML text, hangs counting
 * listeners on its events and builds small controllers in code. A test then builds a body, gives
 * its animation component an Animator and controllers, and drives it through SetState. Controllers
 * are compared by address, and cues by the number of raises. The asset has to be loaded before a
 * listener can look up one of its events.
 */
#include <gtest/gtest.h>

#include <set>

#include "avatar/animation/ActorAvatarAnimations.h"
#include "avatar/animation/AvatarState.h"
#include "avatar/animation/PlayerAvatarAnimations.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/content/Assets.h"
#include "engine/core/math/Random.h"
#include "engine/scene/GameObject.h"
#include "game/binding/events/GameEvent.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using DataAssets::Variables::BooleanOnChangeVariable;
using DataAssets::Variables::BooleanVariable;

/// Counts the raises of the events it listens to.
class CountingListener : public Engine::DataAsset, public Event::IEventListener {
public:
    int Order() const override { return 0; }
    void OnEventRaised() override { ++count; }

    int count = 0;
};

/// A state asset whose every flag and cue is a variable or event of its own, as the content sets it up.
const char* const c_StateAssets = R"(
assets:
  Changed: {type: GameEvent}
  PosePicture: {type: GameEvent}
  Generic: {type: GameEvent}
  Accessory: {type: GameEvent}
  Active: {type: BooleanOnChangeVariable, OnValueChange: "#Changed"}
  Leaderboard: {type: BooleanOnChangeVariable}
  Trigger: {type: IntOnChangeVariable, OnValueChange: "#Changed"}
  State:
    type: AvatarState
    isSinging: {type: BooleanVariable, value: true}
    isIngame: {type: BooleanVariable, value: true}
    isIdle: {type: BooleanVariable}
    isLeaderboard: "#Leaderboard"
    isPlayerSelection: {type: BooleanOnChangeVariable}
    canBeat: {type: BooleanVariable, value: true}
    isLosing: {type: BooleanVariable, value: true}
    isWinning: {type: BooleanVariable, value: true}
    isLongNote: {type: BooleanVariable}
    isRapNote: {type: BooleanVariable}
    isActive: "#Active"
    isCustomization: {type: BooleanVariable}
    isBot: {type: BooleanVariable}
    RandomTrigger: "#Trigger"
    takePosePicture: "#PosePicture"
    validGeneric: "#Generic"
    addAccessory: "#Accessory"
    BeatOnCustomization: false
)";

class AvatarAnimations : public Testing::EngineFixture {
protected:
    // The text goes in under the path with .yaml added, and the state is then the entry "#State"
    // of that path. Pass the same path to Listen, with the event's name after the "#", to hear the
    // events this state raises. A second path gives a test a second, separate set of variables.
    Engine::Ref<AvatarState> LoadState(const std::string& path = "Data/Avatar") {
        AddContent(path + ".yaml", c_StateAssets);
        return Engine::Assets::Load<AvatarState>(path + "#State");
    }

    // The event is handed only what Get() returns, so keep the returned reference for as long as
    // the event may be raised. Counting starts at 0 on registration: raises before that are not
    // seen.
    Engine::Ref<CountingListener> Listen(const std::string& event) {
        const Engine::Ref<CountingListener> listener = Engine::DataAsset::CreateInstance<CountingListener>();
        Engine::Assets::Load<Event::GameEvent>(event)->RegisterListener(listener.Get());
        return listener;
    }

    // Built in code, so the name hashes are filled in here as well. NbPoses is what
    // RandomPosePicture divides by, and SelectPose is where it writes its result. The tests tell
    // controllers apart by address, so equal contents do no harm.
    static Engine::Ref<Engine::AnimatorController> NewController(int poses = 0) {
        const Engine::Ref<Engine::AnimatorController> controller = Engine::Create<Engine::AnimatorController>();
        controller->parameters.push_back({"NbPoses", Engine::AnimatorControllerParameterType::Int, double(poses),
                                          Engine::Animator::StringToHash("NbPoses")});
        controller->parameters.push_back({"SelectPose", Engine::AnimatorControllerParameterType::Float, 0.0,
                                          Engine::Animator::StringToHash("SelectPose")});
        controller->layers.push_back({{{"Idle", nullptr, 1.0f, {}, {}}}, {}});
        return controller;
    }
};

TEST_F(AvatarAnimations, APlayerAvatarTakesTheControllerOfItsStateAndCuesTheStateAsset) {
    const Engine::Ref<AvatarState> state = LoadState();
    const auto posePicture = Listen("Data/Avatar#PosePicture");
    const Engine::Ref<Engine::GameObject> body = Build("name: Body\nAnimator: {}\nPlayerAvatarAnimations: {}");
    auto animations = body->GetComponent<PlayerAvatarAnimations>();
    animations->SetAnimator(body->GetComponent<Engine::Animator>().Get());
    animations->avatarState = state;
    const auto standing = NewController();
    const auto picture = NewController(3);
    const auto customization = NewController();
    const auto ingame = NewController();
    const auto song = NewController();
    animations->defaultController = standing;
    animations->pictureController = picture;
    animations->customizationController = customization;
    animations->defaultIngameController = ingame;

    using State = PlayerAvatarAnimations::State;
    // Picture appears just once in this table, which is what the single raise of the cue after the
    // loop rests on. The last three states share the in-game controller.
    const std::vector<std::pair<State, Engine::Ref<Engine::AnimatorController>>> cases = {
        {State::Default, standing},         {State::Picture, picture}, {State::Customization, customization},
        {State::PreviewAnimations, ingame}, {State::Ingame, ingame},   {State::Results, ingame}};
    for (const auto& [next, expected] : cases) {
        animations->SetState(next);
        // The state's number is printed on failure, since the loop would otherwise not tell which
        // row broke.
        EXPECT_EQ(animations->Animator()->Controller().Get(), expected.Get()) << static_cast<int>(next);
    }
    EXPECT_EQ(posePicture->count, 1);

    // The song's controller waits for the next update in an in-game state.
    animations->SetState(State::Default);
    // Set while the avatar is in Default, so the standing controller has to stay. On the next
    // in-game state the song's controller takes the place of defaultIngameController.
    animations->SetIngameController(song.Get());
    EXPECT_EQ(animations->Animator()->Controller().Get(), standing.Get());
    animations->SetState(State::Ingame);
    EXPECT_EQ(animations->Animator()->Controller().Get(), song.Get());

    // A value outside the table keeps the controller.
    animations->SetState(static_cast<State>(9));
    EXPECT_EQ(animations->Animator()->Controller().Get(), song.Get());

    // The customisation idle clears the situation flags and keeps the beat off.
    animations->SetState(State::Customization);
    // The YAML starts with isIdle and isCustomization off and the situation flags and canBeat on,
    // the opposite of what is expected here. A state that wrote nothing would therefore fail.
    EXPECT_TRUE(state->IsCustomization());
    EXPECT_TRUE(state->IsIdle());
    EXPECT_FALSE(state->IsIngame());
    EXPECT_FALSE(state->IsSinging());
    EXPECT_FALSE(state->IsWinning());
    EXPECT_FALSE(state->IsLosing());
    EXPECT_FALSE(state->CanBeat());
    // The option is read on entering the state, so SetState has to run again. This also shows that
    // setting the current state once more is not skipped.
    state->BeatOnCustomization = true;
    animations->SetState(State::Customization);
    EXPECT_TRUE(state->CanBeat());
}

TEST_F(AvatarAnimations, APicturePoseIsDrawnFromEveryPoseTheLastIncluded) {
    const Engine::Ref<Engine::GameObject> body = Build("name: Body\nAnimator: {}\nPlayerAvatarAnimations: {}");
    auto animations = body->GetComponent<PlayerAvatarAnimations>();
    animations->SetAnimator(body->GetComponent<Engine::Animator>().Get());
    // The controller must be in place before SetState, which puts it on the Animator:
    // RandomPosePicture takes the number of poses from there. No avatarState is given, so the
    // picture state must work without one.
    animations->pictureController = NewController(4);
    animations->SetState(PlayerAvatarAnimations::State::Picture);

    // A fixed seed makes the draws the same in each run. With five possible values, 200 draws
    // leave practically no chance that one is missing.
    Engine::Random::InitState(7);
    std::set<float> poses;
    for (int draw = 0; draw < 200; ++draw) {
        animations->RandomPosePicture();
        poses.insert(animations->Animator()->GetFloat("SelectPose"));
    }
    // NbPoses of 4 gives five values, k / 4 for k from 0 to 4. Quarters are exact in a float, so
    // the set can be compared without a tolerance.
    EXPECT_EQ(poses, (std::set<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));

    // A controller without poses leaves the pose alone instead of dividing by zero.
    animations->Animator()->SetInteger("NbPoses", 0);
    // A value that is neither 0 nor the result of a division by zero, so a stray write of either
    // would show.
    animations->Animator()->SetFloat("SelectPose", 0.5f);
    animations->RandomPosePicture();
    EXPECT_EQ(animations->Animator()->GetFloat("SelectPose"), 0.5f);
}

TEST_F(AvatarAnimations, AnnouncedFlagsAreHeardOnEveryWrite) {
    const Engine::Ref<AvatarState> state = LoadState();
    // Active and Trigger both name this event as their OnValueChange, so one listener counts for
    // both: 2, 3, 5, then 6.
    const auto changed = Listen("Data/Avatar#Changed");

    state->SetIsActive(true);  // a change, then the announcement
    EXPECT_EQ(changed->count, 2);
    state->SetIsActive(true);  // only the announcement
    EXPECT_EQ(changed->count, 3);
    state->setRandomTrigger(2);
    // The trigger goes from 0 to 2: one raise for the change and one for the announcement. Writing
    // 2 again adds only the announcement.
    EXPECT_EQ(changed->count, 5);
    state->setRandomTrigger(2);
    EXPECT_EQ(changed->count, 6);
    EXPECT_EQ(state->RandomTrigger->Value(), 2);

    // Previews refuse indexes outside their list.
    EXPECT_EQ(state->PreviewCount(), 0);
    // With an empty list even index 0 is outside, and -1 covers the lower end.
    EXPECT_FALSE(state->AnimationPreview(0));
    EXPECT_FALSE(state->AnimationPreview(-1));
}

TEST_F(AvatarAnimations, The2024StateHasNoLeaderboardPoseAndRaisesItsAccessoryCue) {
    Engine::Ref<AvatarState> state;
    {
        // The edition is taken on while loading: the scope closes right after, yet the state still
        // reports ZR2024 below.
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        state = LoadState("ZR2024/Data/Avatar");
    }
    ASSERT_EQ(state->GetEdition(), Engine::Edition::ZR2024);
    const auto generic = Listen("ZR2024/Data/Avatar#Generic");
    const auto accessory = Listen("ZR2024/Data/Avatar#Accessory");
    // Set first, so that a situation which cleared the flag would be noticed.
    state->SetIsLeaderboard(true);
    state->Ingame();
    state->Idle();
    EXPECT_TRUE(state->IsLeaderboard());  // untouched by the situations
    state->ValidGeneric();
    state->setRandomTrigger(2);
    state->AddAccessory();
    // In this edition neither ValidGeneric nor setRandomTrigger has an effect: no raise, and the
    // trigger keeps its starting 0. AddAccessory is the one cue that gets through.
    EXPECT_EQ(generic->count, 0);
    EXPECT_EQ(state->RandomTrigger->Value(), 0);
    EXPECT_EQ(accessory->count, 1);

    // The 2025 state does the opposite.
    const Engine::Ref<AvatarState> current = LoadState();
    const auto currentAccessory = Listen("Data/Avatar#Accessory");
    current->SetIsLeaderboard(true);
    current->Idle();
    // Here Idle clears the flag that the 2024 state left alone, and SetInLeaderboard is what sets
    // it again.
    EXPECT_FALSE(current->IsLeaderboard());
    current->SetInLeaderboard();
    EXPECT_TRUE(current->IsLeaderboard());
    current->AddAccessory();
    EXPECT_EQ(currentAccessory->count, 0);
}

TEST_F(AvatarAnimations, OnlyActorsWithAMicrophoneNameSwitchControllersOutsideSongs) {
    // The two actors are alike but for their names, so any difference in behaviour below comes
    // from the name.
    const Engine::Ref<Engine::GameObject> root = Build(R"(
name: Actors
children:
  - name: Marisol_Body
    Animator: {}
    ActorAvatarAnimations: {microphone: ./Mic}
    children: [{name: Mic}]
  - name: Stagehand
    Animator: {}
    ActorAvatarAnimations: {microphone: ./Mic}
    children: [{name: Mic}]
)");
    const auto standing = NewController();
    const auto singing = NewController();
    auto setUp = [&](const char* name) {
        Engine::GameObject* object = root->GetTransform()->Find(name)->GetGameObject();
        auto animations = object->GetComponent<ActorAvatarAnimations>();
        animations->SetAnimator(object->GetComponent<Engine::Animator>().Get());
        animations->defaultController = standing;
        // No state has been set yet, so this only stores the controller. The first
        // SetState(Ingame) puts it on.
        animations->SetIngameController(singing.Get());
        return animations;
    };
    const auto singer = setUp("Marisol_Body");
    const auto extra = setUp("Stagehand");
    using State = ActorAvatarAnimations::State;

    // Within a song the name makes no difference: both actors sing and show the microphone.
    for (const auto& animations : {singer, extra}) {
        animations->SetState(State::Ingame);
        EXPECT_EQ(animations->Animator()->Controller().Get(), singing.Get());
        EXPECT_TRUE(animations->microphone->ActiveSelf());
    }

    // Results still counts as part of the song for the singer: controller and microphone stay
    // until Default.
    singer->SetState(State::Results);
    EXPECT_EQ(singer->Animator()->Controller().Get(), singing.Get());
    EXPECT_TRUE(singer->microphone->ActiveSelf());
    singer->SetState(State::Default);
    EXPECT_EQ(singer->Animator()->Controller().Get(), standing.Get());
    EXPECT_FALSE(singer->microphone->ActiveSelf());

    extra->SetState(State::Results);
    EXPECT_TRUE(extra->microphone->ActiveSelf());  // untouched
    extra->SetState(State::Default);
    // The extra never goes back to the standing controller, although it has one. Only the
    // microphone follows Default.
    EXPECT_EQ(extra->Animator()->Controller().Get(), singing.Get());
    EXPECT_FALSE(extra->microphone->ActiveSelf());  // hidden even so
}

}  // namespace
}  // namespace Quorvel
