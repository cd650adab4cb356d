/*
 * Drives a screen layer and a game screen through start, pause, resume and stop, and checks what
 * reaches the outside. The fixture swaps the input-block and canvas hooks for lambdas that append
 * to `blocks` and `canvas`, so a test reads the calls and their order from those two members.
 * Tests move frames and time forward themselves with Step and Wait. The last test sends a counting
 * microphone through the layer's connection handlers instead.
 */
#include <gtest/gtest.h>

#include "engine/core/time/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "game/screens/layers/GameScreen.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/stack/GameManager.h"
#include "game/sound/microphone/Microphone.h"
#include "game/sound/microphone/MicrophoneManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

// GoToAsync throws, so a test that strayed into scene navigation would fail instead of passing on
// an empty stub.
class AppManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<AppManager>&) {}
    Engine::Routine GoToAsync(std::string) override { throw std::logic_error("not implemented"); }
};

/// Counts its per-frame work.
class Ticking : public ScreenBehaviour {
public:
    static void Describe(Engine::TypeBuilder<Ticking>&) {}
    void UpdateScene() override { ++updates; }
    int updates = 0;
};

const Engine::Registered<AppManager> c_AppManagerType;
const Engine::Registered<Ticking> c_TickingType;

class ScreenLayerTest : public Testing::EngineFixture {
protected:
    ScreenLayerTest() {
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        manager = Engine::GameObject::Create("QvGameManager")->AddComponent<AppManager>();
        manager->SetEventSystem(events.Get());
        GameManager::SetInstance(manager.Get());
        selected = Engine::GameObject::Create("Selected");
        // The block flag is dropped and the reason kept, so `blocks` tells who called and how
        // often, not whether input was blocked or released.
        LayerHooks::SetBlockInput(Engine::Edition::ZR2025, manager.Get(),
                                  [this](bool, const std::string& reason) { blocks.push_back(reason); });
        LayerHooks::SetCanvasAlpha(
            Engine::Edition::ZR2025, manager.Get(), [this](float alpha, const std::optional<std::string>& title) {
                // The cast cuts the alpha to a whole number: 1.0 with a title gives "1:Avatars ",
                // 0.0 without one gives "0:- ", and 0.5 would read as 0. The trailing space keeps
                // successive entries apart.
                canvas += std::to_string(static_cast<int>(alpha)) + ":" + title.value_or("-") + " ";
            });
        layer = Engine::GameObject::Create("Layer")->AddComponent<Ticking>();
        layer->ScreenTitle = "Avatars";
        // The layer begins switched off, so the updates counted after StartScene also show that
        // the start enabled it.
        layer->SetEnabled(false);
    }

    Engine::Ref<Engine::EventSystem> events;
    Engine::Ref<AppManager> manager;
    Engine::Ref<Engine::GameObject> selected;
    Engine::Ref<Ticking> layer;
    std::vector<std::string> blocks;
    std::string canvas;
};

TEST_F(ScreenLayerTest, CallsThatDoNotFitTheStateChangeNothing) {
    layer->PauseScene();
    layer->ResumeScene();
    layer->StopScene();
    EXPECT_TRUE(blocks.empty());
    EXPECT_EQ(canvas, "");

    layer->StartScene();
    layer->ResumeScene();
    layer->StartScene();
    EXPECT_EQ(canvas, "1:Avatars ") << "a second start and a resume of a running layer do nothing";
    Step(2);
    EXPECT_EQ(layer->updates, 2);

    // The selection has to be set before the pause, which stores it in lastSelected. The second
    // pause must neither add a reason nor replace the stored object.
    events->SetSelectedGameObject(selected.Get());
    layer->PauseScene();
    layer->PauseScene();
    EXPECT_EQ(blocks, std::vector<std::string>{"[ScreenBehaviour - PauseScene - PopUp] Layer"});
    EXPECT_EQ(layer->lastSelected, selected);
    Step(2);
    EXPECT_EQ(layer->updates, 2) << "a paused layer gets no per-frame work";

    // With replacement off the hook receives no title, hence the "-" in the entries of the resume
    // and the stop. The pause itself adds no canvas entry.
    layer->SetReplaceTitle(false);
    layer->ResumeScene();
    EXPECT_EQ(canvas, "1:Avatars 1:- ");
    layer->StopScene();
    EXPECT_EQ(canvas, "1:Avatars 1:- 0:- ");
    EXPECT_EQ(blocks.back(), "[ScreenBehaviour - StopScene - PopUp] Layer");
    EXPECT_FALSE(events->CurrentSelectedGameObject());
    EXPECT_FALSE(layer->Enabled());
}

TEST_F(ScreenLayerTest, AStopWithoutInputOrCanvasControlLeavesThemAlone) {
    layer->ControlInputs = false;
    layer->SetControlCanvasUIAlpha(false);
    layer->StartScene();
    events->SetSelectedGameObject(selected.Get());
    layer->StopScene();
    EXPECT_TRUE(blocks.empty());
    EXPECT_EQ(canvas, "");
    EXPECT_FALSE(events->CurrentSelectedGameObject()) << "the selection is still cleared";
}

TEST_F(ScreenLayerTest, WithoutAUIManagerTheCanvasCallsAreSkipped) {
    // A null owner with an empty callback takes the place of the fixture's recorder. The layer
    // must still complete its start and stop with nobody to receive the alpha.
    LayerHooks::SetCanvasAlpha(Engine::Edition::ZR2025, nullptr, {});
    layer->StartScene();
    layer->StopScene();
    EXPECT_EQ(canvas, "");
    EXPECT_FALSE(layer->IsStarted());
}

TEST_F(ScreenLayerTest, AGameScreenRaisesItsStartOnceAndStaysStartedThroughItsStop) {
    const Engine::Ref<GameScreen> screen = Engine::GameObject::Create("Progress")->AddComponent<GameScreen>();
    std::vector<std::string> started;
    GameScreen::OnGameScreenStartedEvent().Subscribe(manager.Get(),
                                                     [&started](GameScreen& each) { started.push_back(each.Name()); });
    bool guidesOff = false;
    LayerHooks::SetAvatarGuides(Engine::Edition::ZR2025, manager.Get(),
                                [&guidesOff](bool enable) { guidesOff = !enable; });
    // Moves the clock off zero so that a start time of zero could not pass. The bound of 1.9
    // leaves a margin below the two seconds waited.
    Wait(2.0);
    screen->StartScene();
    EXPECT_FLOAT_EQ(screen->StartTime(), Engine::Time::Real());
    EXPECT_GT(screen->StartTime(), 1.9f);
    screen->StopScene();
    // The flag begins false and flips when the hook is called with false, so it proves that the
    // stop switched the guides off. Since the screen still counts as started, the StartScene below
    // raises no second event.
    EXPECT_TRUE(guidesOff);
    EXPECT_TRUE(screen->IsStarted());
    screen->StartScene();
    EXPECT_EQ(started, std::vector<std::string>{"Progress"});
    EXPECT_TRUE(blocks.empty()) << "a game screen's stop leaves input alone";

    manager->AddLayer(screen.Get(), false);
    EXPECT_TRUE(screen->Active());
    EXPECT_FALSE(layer->Active());
}

/// Counts what the layers ask of it.
class CountingMicrophone : public Microphone {
public:
    bool Start() override {
        ++starts;
        return true;
    }
    bool Stop() override {
        ++stops;
        return true;
    }

    int starts = 0;
    int stops = 0;
};

TEST_F(ScreenLayerTest, TheMicrophoneFlagsChooseWhatAConnectionStarts) {
    using Flag = ScreenBehaviour::MicrophoneHandlerTypeFlag;
    const auto microphones = Engine::GameObject::Create("Microphones")->AddComponent<MicrophoneManager>();
    MicrophoneManager::SetInstance(microphones.Get());
    const std::vector<std::pair<Flag, int>> cases{
        {Flag::None, 0}, {Flag::Start, 1}, {Flag::Assign, 0}, {Flag::StartAndAssign, 1}};
    for (const auto& [flag, starts] : cases) {
        SCOPED_TRACE(static_cast<int>(flag));
        const auto microphone = std::make_shared<CountingMicrophone>();
        layer->MicrophoneHandlerType = flag;
        layer->OnMicrophoneConnect(microphone);
        EXPECT_EQ(microphone->starts, starts);
        // The manager of this build keeps no assignment, so a disconnection only stops.
        EXPECT_TRUE(microphones->MicrophonesAssigned.empty());
        // Connecting left the map empty even for the Assign flags, so the test fills a slot by
        // hand. Stops must then equal starts: Assign gives 0 and 0, StartAndAssign gives 1 and 1.
        microphones->MicrophonesAssigned[0] = microphone;
        layer->OnMicrophoneDisconnect(microphone);
        EXPECT_EQ(microphone->stops, starts);
        microphones->MicrophonesAssigned.clear();
    }
    // A null microphone must be accepted without effect, and a start with none connected still
    // reports success.
    layer->OnMicrophoneConnect(nullptr);
    EXPECT_TRUE(microphones->StartMicrophones(false));
    EXPECT_EQ(microphones->GetNbMicrophonesConnected(), 0);
    MicrophoneManager::SetInstance(nullptr);
}

}  // namespace
}  // namespace Quorvel
