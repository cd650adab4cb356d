#pragma once

#include "engine/core/object/Event.h"
#include "game/screens/stack/GameManager.h"

namespace QBGame {

/// The 2025 line's game manager in the app: made from the packaged "QvGameManager" object, kept across scene loads,
/// it becomes `GameManager::Instance()`, registers the managers below it and keeps the line's online flag. A second
/// one destroys itself. Scene navigation is the application's, so `GoToAsync` is not supported. Main thread only.
class GameManagerApp : public Quorvel::GameManager {
public:
    static void Describe(Engine::TypeBuilder<GameManagerApp>& type);

    /// Loads the line's "QvGameManager" object unless the line's manager runs already. Null, with the failure logged,
    /// when it is missing.
    static Engine::Ref<Engine::GameObject> Init(Engine::Edition edition);
    /// Hands the event system below the application object to the edition's game manager.
    /// Lets the packaged object of a line whose manager has been destroyed go from the cache. Only for a line that was
    /// brought up in this process.
    static void ReleasePackaged(Engine::Edition edition);
    static void SetEventSystem(Engine::Edition edition);

    /// The edition's online mode, which the menus show; false until a sign-in or a switch sets it.
    static bool IsOnlineMode(Engine::Edition edition);
    /// Raises `OnConnectionChange` with the new value, on every write.
    static void SetIsOnlineMode(Engine::Edition edition, bool online);
    static Engine::Event<bool>& OnConnectionChange(Engine::Edition edition);

    Engine::Routine GoToAsync(std::string sceneName) override;

protected:
    void Awake() override;
};

}  // namespace QBGame
