#pragma once

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/core/object/Event.h"
#include "game/screens/layers/IPreAwake.h"
#include "game/screens/layers/ScreenBehaviour.h"
#include "game/sound/components/MusicManager.h"

namespace Quorvel {

/// A full screen of the 2025 line. It records when it started, raises the class-wide started event and switches the
/// avatar guides off when it stops. A screen that needs the internet watches the connection from its first update and
/// opens the internet-disconnection pop-up when it is lost. Its stop leaves it started, enabled and with the canvas
/// shown, which the screens built on it rely on. Main thread only.
class GameScreen : public ScreenBehaviour, public IPreAwake {
public:
    static void Describe(Engine::TypeBuilder<GameScreen>& type);

    /// Raised with the screen on each start; a handler may unsubscribe itself.
    static Engine::Event<GameScreen&>& OnGameScreenStartedEvent();

    void PreAwake(int callCount) override;
    virtual bool AllowTutorials() const { return true; }
    virtual bool NeedInternetConnection() const { return false; }
    virtual void OnInternetDisconnectionClosed(bool validate);
    virtual void EnableAvatarGuides(bool enable);

    void StartScene() override;
    void StartSceneImpl() override;
    void ResumeScene() override;
    void UpdateScene() override;
    void StopScene() override;

    /// Real seconds since the program started, at the last start.
    float StartTime() const { return startTime; }

    /// The screen's music parameters, kept for content; the phone plays no screen music.
    MusicManager::FmodParameter FmodMusicParams;

    /// Kept for the map screens of the console; they do nothing here and answer -1.
    static float ZoomOnTile(Engine::Rect tile, Engine::Transform* target, float zoomedInScale, int tileIndex,
                            Engine::Vector2 offset);
    static float ZoomOutToFullMap(Engine::Rect tile, float zoomedOutScale);

protected:
    /// Listens to the internet-disconnection pop-up and pushes it in front, pausing the screen.
    void OpenInternetDisconnection();

    float startTime = 0.0f;
    bool firstUpdate = true;
};

}  // namespace Quorvel
