/*
 * Runs the life of a full screen: starting records the time and announces the screen, the first
 * update sets up the connection watch if one is needed, and stopping ends that watch. A lost
 * connection leads to the shared pop-up, whether it is reported later or found by the check made
 * at the first update.
 */
#include "game/screens/layers/GameScreen.h"

#include "app/services/ServicesManager.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "game/popups/InternetDisconnectionPopup.h"
#include "game/screens/layers/LayerHooks.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameScreen> c_GameScreenType("Quorvel.GameScreen");

}  // namespace

void GameScreen::Describe(Engine::TypeBuilder<GameScreen>& type) {
    type.Field("FmodMusicParams", &GameScreen::FmodMusicParams);
    type.Field("startTime", &GameScreen::startTime);
    type.Field("firstUpdate", &GameScreen::firstUpdate);
    type.Method("EnableAvatarGuides", &GameScreen::EnableAvatarGuides);
}

Engine::Event<GameScreen&>& GameScreen::OnGameScreenStartedEvent() {
    // One event serves all screens, so a handler tells them apart by its argument.
    return Engine::ProcessState<Engine::Event<GameScreen&>>();
}

void GameScreen::PreAwake(int /*callCount*/) {}

void GameScreen::OnInternetDisconnectionClosed(bool /*validate*/) {
    if (const Engine::Ref<InternetDisconnectionPopup> popUp = InternetDisconnectionPopup::Instance()) {
        // The handler lasts for one closing; the next opening subscribes it again.
        popUp->OnPopUpClosed.Unsubscribe(this, &GameScreen::OnInternetDisconnectionClosed);
    }
}

void GameScreen::OpenInternetDisconnection() {
    const Engine::Ref<InternetDisconnectionPopup> popUp = InternetDisconnectionPopup::Instance();
    if (!popUp) {
        Engine::Log::Error("GameScreen.OpenInternetDisconnection() failed - There is no internet disconnection pop-up",
                           this);
        return;
    }
    // A second report while it is open subscribes again; the pop-up ignores the second Open.
    popUp->OnPopUpClosed.Subscribe(this, &GameScreen::OnInternetDisconnectionClosed);
    // Opened after subscribing, so that even a close during this call reaches the handler.
    popUp->Open(true, true, false);
}

void GameScreen::EnableAvatarGuides(bool enable) {
    // The result is ignored: without a live hook the call does nothing.
    LayerHooks::CallAvatarGuides(GetEdition(), enable);
}

void GameScreen::StartScene() {
    // Guards only this entry; a direct call of `StartSceneImpl` runs the whole start again.
    if (isStarted) {
        return;
    }
    StartSceneImpl();
}

void GameScreen::StartSceneImpl() {
    InitHelpers();
    // Set before the event is raised, so that handlers reading `StartTime()` get this start and
    // not the last one. The event comes after the base start for the same reason: handlers see a
    // screen that has been through it.
    startTime = Engine::Time::Real();
    ScreenBehaviour::StartSceneImpl();
    OnGameScreenStartedEvent().Raise(*this);
}

void GameScreen::ResumeScene() {
    ScreenBehaviour::ResumeScene();
}

void GameScreen::UpdateScene() {
    if (!firstUpdate) {
        return;
    }
    // Cleared before the internet test, so a screen that needs no connection now is not asked
    // again on later updates.
    firstUpdate = false;
    if (!NeedInternetConnection()) {
        return;
    }
    using States = QBGame::ServicesManager::ConnectionStates;
    QBGame::ServicesManager::OnConnectionStateEvent().Subscribe(this, [this](States state) {
        // The need is asked again at each report, since a derived screen may change its answer.
        if (state == States::Disconnected && NeedInternetConnection()) {
            OpenInternetDisconnection();
        }
    });
    // The answer may come after the screen is gone, so the callback holds a reference it can test
    // instead of a bare `this`.
    const Engine::Ref<GameScreen> self(this);
    // The subscription above reacts to reports; this asks for the state at once, for a connection
    // that is already lost.
    QBGame::ServicesManager::Instance().CheckInternetConnection(
        [self](States state) {
            if (self && state == States::Disconnected) {
                self->OpenInternetDisconnection();
            }
        },
        false);
}

void GameScreen::StopScene() {
    // The base stop is left out on purpose: the screen stays started, and its canvas and input stay as they are.
    EnableAvatarGuides(false);
    if (NeedInternetConnection()) {
        // The handler is a lambda that cannot be named again, so it is removed by its owner.
        QBGame::ServicesManager::OnConnectionStateEvent().UnsubscribeAll(this);
    }
}

float GameScreen::ZoomOnTile(Engine::Rect /*tile*/, Engine::Transform* /*target*/, float /*zoomedInScale*/,
                             int /*tileIndex*/, Engine::Vector2 /*offset*/) {
    return -1.0f;
}

float GameScreen::ZoomOutToFullMap(Engine::Rect /*tile*/, float /*zoomedOutScale*/) {
    return -1.0f;
}

}  // namespace Quorvel
