#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Quorvel {

class GameScreen;
class IPreAwake;

/// Spreads screen loading over frames: scene loads and unloads, screen activations and staged pre-awakes wait in a
/// queue, and an enabled scheduler runs one task a frame, the highest priority first and the earliest among equals.
/// The queue and the pool of spent task objects are kept per edition for the whole process; any scheduler of the
/// edition drives them. A task that fails is logged and recycled, so that it never blocks the queue. Main thread only.
class Scheduler : public Engine::Behaviour {
public:
    class ITask {
    public:
        virtual ~ITask() = default;
        virtual void Execute() = 0;
        virtual int Priority() const { return 0; }
    };

    class PreAwakeTask : public ITask {
    public:
        void Execute() override;

        IPreAwake* Target = nullptr;
        // Keeps the target's liveness when it is a scene object.
        Engine::Ref<Engine::Object> TargetObject;
        int CallCount = 0;
    };

    class ActivateTask : public ITask {
    public:
        void Execute() override;

        Engine::Ref<GameScreen> QuorScene;
    };

    class LoadTask : public ITask {
    public:
        /// Starts an additive load, which is not awaited.
        void Execute() override;

        std::string SceneName;
    };

    class UnloadTask : public ITask {
    public:
        void Execute() override;

        std::string SceneName;
    };

    /// 2024 only: plays a timeline of the 2024 stack's active game screen, after every other kind.
    class PlayTimeLineTask : public ITask {
    public:
        void Execute() override;
        int Priority() const override { return -1; }

        std::string TimeLineName;
    };

    using Tasks = std::vector<std::shared_ptr<ITask>>;

    static void Describe(Engine::TypeBuilder<Scheduler>& type);

    static void AddLoadTask(const std::string& sceneName, Engine::Edition edition = Engine::CreationEdition());
    static void AddPreAwakeTask(IPreAwake* target, int callCount, Engine::Edition edition = Engine::CreationEdition());
    static void AddActivateTask(GameScreen* screen, Engine::Edition edition = Engine::CreationEdition());
    static void AddPlayTimeLineTask(const std::string& timeLineName, Engine::Edition edition = Engine::Edition::ZR2024);
    virtual void AddUnloadTask(const std::string& sceneName);

    /// True while a pre-awake task is pending.
    static bool PendingPreAwakes(Engine::Edition edition = Engine::CreationEdition());
    static const Tasks& InUseTasks(Engine::Edition edition);
    static const Tasks& AvailableTasks(Engine::Edition edition);

    /// A spent task of the kind, taken out of the pool with the fields of its last use, or a new one.
    template <class Kind>
    static std::shared_ptr<Kind> GetAvailableTask(Engine::Edition edition) {
        Tasks& available = Available(edition);
        for (auto each = available.begin(); each != available.end(); ++each) {
            if (std::shared_ptr<Kind> task = std::dynamic_pointer_cast<Kind>(*each)) {
                available.erase(each);
                return task;
            }
        }
        return std::make_shared<Kind>();
    }

    /// Runs the chosen task of the edition's queue. The per-frame step calls it.
    static void RunOne(Engine::Edition edition);

protected:
    void Update() override;

private:
    static Tasks& InUse(Engine::Edition edition);
    static Tasks& Available(Engine::Edition edition);
};

}  // namespace Quorvel
