#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventSystem.h"
#include "game/enums/GameEnums.h"

namespace Engine {
class Scene;
class Sprite;
class Texture;
}  // namespace Engine

namespace Quorvel::ZR2024 {

class GameScreen;
class ScreenBehaviour;

/// Owns the 2024 screen-layer stack. Unlike the 2025 one it never holds a push back: every push re-evaluates the
/// front at once, a pausing front pauses only the layer it covers, and that layer resumes when the front leaves.
/// Main thread only.
class GameManager : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::TypeBuilder<GameManager>& type);

    static Engine::Ref<GameManager> Instance();
    static void SetInstance(GameManager* manager);

    void AddLayer(ScreenBehaviour* layer, bool pausing);
    /// Pops a layer; after its hide timeline, when it is a pop-up with one, destroys it when asked, calls back and
    /// re-evaluates the front.
    void RemoveLayer(ScreenBehaviour* layer, bool destroy, Action callback = {});
    void LayersChanged(bool adding);
    /// Play a pop-up's timelines outside the stack.
    void ShowPopup(ScreenBehaviour* popUp);
    void HidePopup(ScreenBehaviour* popUp, bool destroy);

    Engine::Ref<ScreenBehaviour> ActiveLayer() const { return activeLayer; }
    const std::vector<Engine::Ref<ScreenBehaviour>>& Layers() const { return layers; }

    /// The UI event system that the 2024 layers select through.
    Engine::Ref<Engine::EventSystem> EventSystem() const { return m_EventSystem; }
    void SetEventSystem(Engine::EventSystem* events) { m_EventSystem = events; }

    std::int32_t NumPreAwake() const { return m_NumPreAwake; }
    virtual Engine::Ref<GameScreen> ActiveGameScreen() const { return m_ActiveGameScreen; }
    virtual void SetActiveGameScreen(GameScreen* screen);

    /// Navigation belongs to the application's state machine: these do nothing here.
    virtual void Back() {}
    virtual void UnloadUnusedAssets() {}
    virtual void GoTo(const std::string& /*sceneName*/, const std::string& /*timelineOutName*/, bool /*back*/) {}
    virtual void SetupLocalization() {}

    Engine::Ref<Engine::Object> CurrentGameSong;
    GameModes CurrentGameMode = GameModes::Career;
    GameModes CurrentInGameMode = GameModes::Career;
    Engine::Ref<Engine::Sprite> CurrentGameModeLogo;
    Engine::Ref<Engine::Sprite> CurrentBackgroundPause;
    std::string PreviousMenuName;
    Engine::Ref<Engine::Texture> DefaultCoverTexture;
    std::string PrevSceneName;
    Engine::Ref<Engine::Scene> PrevScene;
    Engine::Ref<Engine::Scene> ActiveScene;

private:
    /// Waits `seconds` of scaled time on the 2024 routine host, then runs `then`; at once when there is no host.
    void AfterTimeline(double seconds, Action then);

    Engine::Ref<Engine::EventSystem> m_EventSystem;
    std::int32_t m_NumPreAwake = 20;
    Engine::Ref<GameScreen> m_ActiveGameScreen;
    std::vector<Engine::Ref<ScreenBehaviour>> layers;
    Engine::Ref<ScreenBehaviour> activeLayer;
};

}  // namespace Quorvel::ZR2024
