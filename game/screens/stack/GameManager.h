#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventSystem.h"
#include "game/binding/variables/Families.h"
#include "game/enums/GameEnums.h"

namespace Engine {
class Animator;
class Scene;
class Sprite;
class Texture;
}  // namespace Engine

namespace Quorvel {

class GameScreen;
class ScreenBehaviour;

/// Owns the 2025 screen-layer stack: layers sorted by priority, the last in front. It pauses the layers under a
/// pausing front, starts or resumes the layer that comes to the front, and waits out a pop-up's show and hide
/// timelines on the routine host. It also holds the app-wide current values. The application layer makes the one
/// instance from the "QvGameManager" template; everyone else goes through `Instance`. Main thread only.
class GameManager : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::TypeBuilder<GameManager>& type);

    static Engine::Ref<GameManager> Instance();
    static void SetInstance(GameManager* manager);

    static constexpr std::int32_t c_NumPreAwake = 20;

    /// Pushes a layer. It is started (or its show timeline played) only when it lands in front while no layer change
    /// is running; otherwise the next change takes it up.
    void AddLayer(ScreenBehaviour* layer, bool pausing);
    /// Pushes the layer once `ActiveGameScreen` is set and started. The caller runs the routine.
    Engine::Routine AddLayerAsync(Engine::Ref<ScreenBehaviour> layer, bool pausing);
    /// Pops a layer and re-evaluates the front, after its hide timeline when it has one: `prevCallback` runs before
    /// the front changes, `callback` after.
    void RemoveLayer(ScreenBehaviour* layer, bool destroy, Action callback = {}, Action prevCallback = {});
    /// Pops a layer without starting or resuming the new front.
    void RemoveLayerOnly(ScreenBehaviour* layer, bool destroy);
    void LayersChanged();

    Engine::Ref<ScreenBehaviour> ActiveLayer() const { return activeLayer; }
    const std::vector<Engine::Ref<ScreenBehaviour>>& Layers() const { return layers; }
    /// False while a layer change or a pop-up timeline is in progress.
    bool Ready() const { return ready; }

    static bool AnimatorHasParameter(const Engine::Animator* animator, const std::string& paramName);
    static Engine::Ref<GameScreen> GetRootGameScreen(const std::vector<Engine::Ref<Engine::GameObject>>& objects);

    Engine::Ref<Engine::EventSystem> EventSystem() const { return m_EventSystem; }
    void SetEventSystem(Engine::EventSystem* events) { m_EventSystem = events; }

    Engine::Ref<Engine::Object> CustomizationAssetsDatabase() const { return m_CustomizationAssetsDatabase; }
    Engine::Ref<Engine::Object> BotAvatarsDatabase() const { return m_BotAvatarsDatabase; }
    std::int32_t NumPreAwake() const { return m_NumPreAwake; }
    Engine::Ref<DataAssets::Variables::BooleanVariable> IsApp() const { return m_IsApp; }

    virtual Engine::Ref<GameScreen> ActiveGameScreen() const { return m_ActiveGameScreen; }
    virtual void SetActiveGameScreen(GameScreen* screen);
    virtual Engine::Ref<Engine::Object> CurrentGameSong() const { return m_CurrentGameSong; }
    virtual void SetCurrentGameSong(Engine::Object* song) { m_CurrentGameSong = song; }
    virtual GameModes CurrentGameMode() const { return m_CurrentGameMode; }
    virtual void SetCurrentGameMode(GameModes mode) { m_CurrentGameMode = mode; }
    virtual GameModes CurrentInGameMode() const { return m_CurrentInGameMode; }
    virtual void SetCurrentInGameMode(GameModes mode) { m_CurrentInGameMode = mode; }
    virtual Engine::Ref<Engine::Sprite> CurrentGameModeLogo() const { return m_CurrentGameModeLogo; }
    virtual void SetCurrentGameModeLogo(Engine::Sprite* logo);
    virtual Engine::Ref<Engine::Sprite> CurrentBackgroundPause() const { return m_CurrentBackgroundPause; }
    virtual void SetCurrentBackgroundPause(Engine::Sprite* background);
    virtual std::string PreviousMenuName() const { return m_PreviousMenuName; }
    virtual void SetPreviousMenuName(std::string name) { m_PreviousMenuName = std::move(name); }
    virtual Engine::Ref<Engine::Texture> DefaultCoverTexture() const { return m_DefaultCoverTexture; }
    virtual void SetDefaultCoverTexture(Engine::Texture* texture);
    std::string PrevSceneName;
    Engine::Ref<Engine::Scene> PrevScene;
    Engine::Ref<Engine::Scene> ActiveScene;

    /// Navigation belongs to the application's state machine: these do nothing here.
    virtual void Back() {}
    virtual void UnloadUnusedAssets() {}
    virtual void GoTo(const std::string& /*sceneName*/, bool /*back*/) {}
    virtual Engine::Routine GoToAsync(std::string sceneName) = 0;
    virtual void SetupLocalization() {}
    virtual void OnSceneLoaded(Engine::Scene* /*scene*/) {}
    virtual void OnSceneUnloaded(bool /*isUnload*/) {}
    virtual void ChangeFadeTransitionDuration(float /*fadeDuration*/) {}

protected:
    /// Marks the data-bound components as running in the app.
    void Awake() override;

private:
    void FinishRemoval(Engine::Ref<ScreenBehaviour> layer, bool destroy, const Action& callback,
                       const Action& prevCallback);
    /// Waits `seconds` of scaled time on the routine host, then runs `then`; at once when there is no host.
    Engine::RoutineHandle AfterTimeline(double seconds, Action then);
    void SortLayers();

    Engine::Ref<Engine::Object> m_CustomizationAssetsDatabase;
    Engine::Ref<Engine::Object> m_BotAvatarsDatabase;
    Engine::Ref<Engine::EventSystem> m_EventSystem;
    std::int32_t m_NumPreAwake = c_NumPreAwake;
    Engine::Ref<GameScreen> m_ActiveGameScreen;
    Engine::Ref<Engine::Object> m_CurrentGameSong;
    GameModes m_CurrentGameMode = GameModes::Career;
    GameModes m_CurrentInGameMode = GameModes::Career;
    Engine::Ref<Engine::Sprite> m_CurrentGameModeLogo;
    Engine::Ref<Engine::Sprite> m_CurrentBackgroundPause;
    std::string m_PreviousMenuName;
    Engine::Ref<Engine::Texture> m_DefaultCoverTexture;
    std::vector<Engine::Ref<ScreenBehaviour>> layers;
    Engine::Ref<ScreenBehaviour> activeLayer;
    bool ready = true;
    Engine::Ref<DataAssets::Variables::BooleanVariable> m_IsApp;
    // The pop-up whose show timeline is being waited out, and that wait.
    Engine::Ref<ScreenBehaviour> m_ShowWait;
    Engine::RoutineHandle m_ShowWaitRoutine;
};

}  // namespace Quorvel
