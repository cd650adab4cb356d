#include "game/screens/layers/GameScreen.h"

#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "game/screens/layers/LayerHooks.h"

namespace Quorvel {
namespace {

const Engine::Registered<GameScreen> c_GameScreenType("Quorvel.GameScreen");

}  // namespace

void GameScreen::Describe(Engine::TypeBuilder<GameScreen>& type) {
    type.Field("startTime", &GameScreen::startTime);
    type.Field("firstUpdate", &GameScreen::firstUpdate);
    type.Method("EnableAvatarGuides", &GameScreen::EnableAvatarGuides);
}

Engine::Event<GameScreen&>& GameScreen::OnGameScreenStartedEvent() {
    return Engine::ProcessState<Engine::Event<GameScreen&>>();
}

void GameScreen::PreAwake(int /*callCount*/) {}

void GameScreen::OnInternetDisconnectionClosed(bool /*validate*/) {}

void GameScreen::EnableAvatarGuides(bool enable) {
    LayerHooks::CallAvatarGuides(GetEdition(), enable);
}

void GameScreen::StartScene() {
    if (isStarted) {
        return;
    }
    StartSceneImpl();
}

void GameScreen::StartSceneImpl() {
    InitHelpers();
    startTime = Engine::Time::Real();
    ScreenBehaviour::StartSceneImpl();
    OnGameScreenStartedEvent().Raise(*this);
}

void GameScreen::ResumeScene() {
    ScreenBehaviour::ResumeScene();
}

void GameScreen::UpdateScene() {
    firstUpdate = false;
}

void GameScreen::StopScene() {
    // The base stop is left out on purpose: the screen stays started, and its canvas and input stay as they are.
    EnableAvatarGuides(false);
}

float GameScreen::ZoomOnTile(Engine::Rect /*tile*/, Engine::Transform* /*target*/, float /*zoomedInScale*/,
                             int /*tileIndex*/, Engine::Vector2 /*offset*/) {
    return -1.0f;
}

float GameScreen::ZoomOutToFullMap(Engine::Rect /*tile*/, float /*zoomedOutScale*/) {
    return -1.0f;
}

}  // namespace Quorvel
