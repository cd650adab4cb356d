/*
 * Tests what screens do when outside conditions change: the internet connection, connected
 * microphones and a network error dialog. A fake service answers the first check at once, and
 * later changes are raised by hand through the service's connection event. Counters in the test
 * doubles show how often something was asked, started, stopped or closed. The last test sets up a
 * 2024 stack of its own beside the one from the fixture.
 */
#include <gtest/gtest.h>

#include "app/services/ServicesManager.h"
#include "app/services/UserProfile.h"
#include "game/popups/InternetDisconnectionPopup.h"
#include "game/popups/zr2024/OneButtonPopup.h"
#include "game/screens/layers/GameScreen.h"
#include "game/screens/layers/zr2024/ErrorHandlerScreen.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/sound/microphone/Microphone.h"
#include "tests/game/popups/PopUpFixture.h"

namespace Quorvel {
namespace {

/// A screen that watches the internet from its first update.
class OnlineScreen : public GameScreen {
public:
    static void Describe(Engine::TypeBuilder<OnlineScreen>& /*type*/) {}
    bool NeedInternetConnection() const override { return needed; }
    void OnInternetDisconnectionClosed(bool validate) override {
        // The base handling runs first, so the override only adds the count.
        GameScreen::OnInternetDisconnectionClosed(validate);
        ++closed;
    }
    bool needed = true;
    int closed = 0;
};

/// Answers every internet check with the state it holds.
class FakeServices : public QBGame::ServicesManager {
public:
    explicit FakeServices(ConnectionStates answer) : m_Answer(answer) {}
    void GameUpdateExists(std::function<void(ServicesErrors)> /*result*/, bool /*force*/) override {}
    // Answers inside the call, so the result has arrived by the time the update that asked is
    // over.
    void CheckInternetConnection(std::function<void(ConnectionStates)> result, bool /*force*/) override {
        ++checks;
        result(m_Answer);
    }
    // Static because the service is handed over to the manager, which leaves a test no pointer to
    // read it through. The fixture's constructor resets it for each test.
    static inline int checks = 0;

private:
    ConnectionStates m_Answer;
};

/// Counts its starts and stops.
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

const Engine::Registered<OnlineScreen> c_OnlineScreenType;

using States = QBGame::ServicesManager::ConnectionStates;

class ScreenConnectionsTest : public Testing::PopUpFixture {
protected:
    ScreenConnectionsTest() {
        FakeServices::checks = 0;
        popUp = Make<InternetDisconnectionPopup>("InternetPopUp");
        screen = Engine::GameObject::Create("Online")->AddComponent<OnlineScreen>();
    }

    // The service has to be in place before the screen's first update, since that is when the
    // check runs. The single Step performs that update.
    void StartWith(States answer) {
        QBGame::ServicesManager::SetInstance(std::make_unique<FakeServices>(answer));
        screen->StartScene();
        Step();
    }

    Engine::Ref<InternetDisconnectionPopup> popUp;
    Engine::Ref<OnlineScreen> screen;
};

TEST_F(ScreenConnectionsTest, ALostConnectionOpensThePopUpOverTheScreen) {
    StartWith(States::Disconnected);
    EXPECT_TRUE(popUp->Opened());
    EXPECT_EQ(FakeServices::checks, 1);
    Step(3);
    EXPECT_EQ(FakeServices::checks, 1) << "the check runs on the first update only";

    popUp->Close(true, false);
    // Gives the closing time to finish before the count is read.
    Step(30);
    EXPECT_EQ(screen->closed, 1);
    EXPECT_FALSE(popUp->Opened());

    // Later reports come through the event, and only while the screen needs the internet.
    QBGame::ServicesManager::OnConnectionStateEvent().Raise(States::Connected);
    EXPECT_FALSE(popUp->Opened());
    QBGame::ServicesManager::OnConnectionStateEvent().Raise(States::Disconnected);
    EXPECT_TRUE(popUp->Opened());
    popUp->Close(true, false);
    Step(30);
    // Two closings give exactly 2. A handler left over from the first opening would have raised
    // the count further.
    EXPECT_EQ(screen->closed, 2) << "one handler per opening";

    // The screen still wants the internet here, so it is the stop alone that keeps the pop-up
    // shut.
    screen->StopScene();
    QBGame::ServicesManager::OnConnectionStateEvent().Raise(States::Disconnected);
    EXPECT_FALSE(popUp->Opened()) << "the stop ends the watch";
}

TEST_F(ScreenConnectionsTest, AConnectedOrUninterestedScreenOpensNothing) {
    StartWith(States::Connected);
    EXPECT_FALSE(popUp->Opened());

    // Both screens are running when the event is raised. The check count stays at 1, from the
    // first screen, because the second one never asks.
    const Engine::Ref<OnlineScreen> offline = Engine::GameObject::Create("Offline")->AddComponent<OnlineScreen>();
    offline->needed = false;
    offline->StartScene();
    Step();
    QBGame::ServicesManager::OnConnectionStateEvent().Raise(States::Disconnected);
    EXPECT_EQ(FakeServices::checks, 1);
    EXPECT_TRUE(popUp->Opened()) << "only the first screen listens";
}

TEST_F(ScreenConnectionsTest, LayersStartAndStopMicrophonesAsTheirFlagsSay) {
    using Flags = ScreenBehaviour::MicrophoneHandlerTypeFlag;
    const Engine::Ref<ZR2024::ErrorHandlerScreen> screen2024 =
        Engine::GameObject::Create("Screen2024")->AddComponent<ZR2024::ErrorHandlerScreen>();
    struct Case {
        Flags flags;
        int starts;
    };
    // Assign alone must not start the microphone. Only the two values that include Start do.
    for (const Case& test :
         {Case{Flags::None, 0}, Case{Flags::Assign, 0}, Case{Flags::Start, 1}, Case{Flags::StartAndAssign, 1}}) {
        // A new microphone for each case, so the counts begin at zero.
        const auto microphone = std::make_shared<CountingMicrophone>();
        screen->MicrophoneHandlerType = test.flags;
        screen2024->MicrophoneHandlerType = test.flags;
        // Without a microphone manager the assignment is skipped.
        screen->OnMicrophoneConnect(microphone);
        screen2024->OnMicrophoneConnect(microphone);
        screen->OnMicrophoneDisconnect(microphone);
        // Both screens connect but only the 2025 one disconnects. With Start that gives 2 starts
        // and 1 stop, and with None it gives 0 and 0.
        EXPECT_EQ(microphone->starts, 2 * test.starts) << static_cast<int>(test.flags);
        EXPECT_EQ(microphone->stops, test.starts) << static_cast<int>(test.flags);
    }
    // A null microphone has to be accepted. The flags are still StartAndAssign from the last case,
    // so the start path is the one tried.
    screen->OnMicrophoneConnect(nullptr);
}

TEST_F(ScreenConnectionsTest, The2024NetworkErrorButtonTakesThePopUpAway) {
    // Spans the whole test because the fixture's Make, used for the dialog below, opens no scope
    // itself.
    const Engine::EditionScope edition(Engine::Edition::ZR2024);
    const Engine::Ref<ZR2024::GameManager> stack =
        Engine::GameObject::Create("GameManager2024")->AddComponent<ZR2024::GameManager>();
    ZR2024::GameManager::SetInstance(stack.Get());
    const Engine::Ref<ZR2024::ErrorHandlerScreen> screen2024 =
        Engine::GameObject::Create("Screen2024")->AddComponent<ZR2024::ErrorHandlerScreen>();
    const Engine::Ref<ZR2024::OneButtonPopup> dialog = Make<ZR2024::OneButtonPopup>("NetworkError");
    dialog->OnButtonPressedEvent.Subscribe(screen2024.Get(),
                                           &ZR2024::ErrorHandlerScreen::HandleNetworkErrorButtonPressed);
    stack->AddLayer(dialog.Get(), true);
    Step();
    // Confirms that the dialog is on the stack, so that an empty stack later means it was taken
    // away.
    ASSERT_EQ(stack->Layers().size(), 1u);

    dialog->OnButtonPressed();
    // Leaves frames for the layer to close and its object to be destroyed, after which the
    // reference tests false.
    Step(30);
    EXPECT_TRUE(stack->Layers().empty());
    EXPECT_FALSE(dialog) << "destroyed";
}

}  // namespace
}  // namespace Quorvel
