/*
 * Holds a task queue for each edition and runs at most one task per Update, the highest priority
 * first. The Add methods obtain a task, fill in its fields and append it to the in-use list;
 * RunOne takes it out, executes it and moves it to the available list. A task reports failure by
 * throwing, which RunOne logs before dropping it. The queues live in process state and not in the
 * component, so tasks can be added without a Scheduler at hand.
 */
#include "game/screens/loading/Scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "game/screens/layers/GameScreen.h"
#include "game/screens/layers/zr2024/GameScreen.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<Scheduler> c_SchedulerType("Quorvel.Scheduler");

struct Queue {
    Scheduler::Tasks inUse;
    Scheduler::Tasks available;
};

Queue& QueueOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<Queue>>()[edition];
}

}  // namespace

void Scheduler::PreAwakeTask::Execute() {
    // A reference that has an identity but tests false once pointed to an engine object that is
    // now gone. A target that is no engine object has no identity, so only the null test applies
    // to it.
    if (Target == nullptr || (TargetObject.Identity() != nullptr && !TargetObject)) {
        throw std::runtime_error("the screen to pre-awake is gone");
    }
    Target->PreAwake(CallCount);
}

void Scheduler::ActivateTask::Execute() {
    QuorScene->GetGameObject()->SetActive(true);
}

// Only begins the load: the task counts as done before the scene is there, and the next task may
// run meanwhile. Additive keeps the loaded scenes.
void Scheduler::LoadTask::Execute() {
    Engine::Scenes::LoadAsync(SceneName, Engine::LoadSceneMode::Additive);
}

void Scheduler::UnloadTask::Execute() {
    const Engine::Ref<Engine::Scene> scene = Engine::Scenes::Find(SceneName);
    if (!scene) {
        throw std::runtime_error("no scene named \"" + SceneName + "\" is loaded");
    }
    Engine::Scenes::UnloadAsync(scene.Get());
}

// Looks up the screen when the task runs, not when it is queued, so the timeline plays on
// whichever screen is active by then.
void Scheduler::PlayTimeLineTask::Execute() {
    const Engine::Ref<ZR2024::GameManager> manager = ZR2024::GameManager::Instance();
    if (!manager || !manager->ActiveGameScreen()) {
        throw std::runtime_error("no active 2024 game screen to play \"" + TimeLineName + "\" on");
    }
    manager->ActiveGameScreen()->PlayTimeline(TimeLineName);
}

void Scheduler::Describe(Engine::TypeBuilder<Scheduler>& type) {
    type.Method("AddUnloadTask", &Scheduler::AddUnloadTask);
}

Scheduler::Tasks& Scheduler::InUse(Engine::Edition edition) {
    return QueueOf(edition).inUse;
}

Scheduler::Tasks& Scheduler::Available(Engine::Edition edition) {
    return QueueOf(edition).available;
}

const Scheduler::Tasks& Scheduler::InUseTasks(Engine::Edition edition) {
    return InUse(edition);
}

const Scheduler::Tasks& Scheduler::AvailableTasks(Engine::Edition edition) {
    return Available(edition);
}

void Scheduler::AddLoadTask(const std::string& sceneName, Engine::Edition edition) {
    const std::shared_ptr<LoadTask> task = GetAvailableTask<LoadTask>(edition);
    task->SceneName = sceneName;
    InUse(edition).push_back(task);
}

void Scheduler::AddPreAwakeTask(IPreAwake* target, int callCount, Engine::Edition edition) {
    const std::shared_ptr<PreAwakeTask> task = GetAvailableTask<PreAwakeTask>(edition);
    task->Target = target;
    // Null when the target is not an engine object; assigned even then, so that no earlier target
    // stays in the task.
    task->TargetObject = dynamic_cast<Engine::Object*>(target);
    task->CallCount = callCount;
    InUse(edition).push_back(task);
}

void Scheduler::AddActivateTask(GameScreen* screen, Engine::Edition edition) {
    const std::shared_ptr<ActivateTask> task = GetAvailableTask<ActivateTask>(edition);
    task->QuorScene = screen;
    InUse(edition).push_back(task);
}

void Scheduler::AddPlayTimeLineTask(const std::string& timeLineName, Engine::Edition edition) {
    const std::shared_ptr<PlayTimeLineTask> task = GetAvailableTask<PlayTimeLineTask>(edition);
    task->TimeLineName = timeLineName;
    InUse(edition).push_back(task);
}

// Takes the edition from this component, unlike the static Add methods, which are told it.
void Scheduler::AddUnloadTask(const std::string& sceneName) {
    const std::shared_ptr<UnloadTask> task = GetAvailableTask<UnloadTask>(GetEdition());
    task->SceneName = sceneName;
    InUse(GetEdition()).push_back(task);
}

// Counts waiting tasks only: RunOne removes a task before executing it, so a PreAwake that asks
// does not find its own task.
bool Scheduler::PendingPreAwakes(Engine::Edition edition) {
    return std::ranges::any_of(InUse(edition), [](const std::shared_ptr<ITask>& task) {
        return dynamic_cast<const PreAwakeTask*>(task.get()) != nullptr;
    });
}

void Scheduler::RunOne(Engine::Edition edition) {
    Tasks& inUse = InUse(edition);
    if (inUse.empty()) {
        return;
    }
    auto chosen = inUse.begin();
    for (auto each = inUse.begin() + 1; each != inUse.end(); ++each) {
        // Strictly greater, so equal priorities run in the order they were added: with 1, 3, 3 the
        // second entry is chosen.
        if ((*each)->Priority() > (*chosen)->Priority()) {
            chosen = each;
        }
    }
    // Keeps the task alive past the erase. It leaves the list before Execute because a task may
    // add others to the same list, which could invalidate the iterator.
    const std::shared_ptr<ITask> task = *chosen;
    inUse.erase(chosen);
    try {
        task->Execute();
    } catch (const std::exception& error) {
        // Retrying would block every task behind it for good.
        Engine::Log::Error(std::string("[Scheduler] A load task failed and is dropped: ") + error.what());
    }
    // Reached after success and after a caught failure alike.
    Available(edition).push_back(task);
}

// Three waiting tasks therefore need at least three updates.
void Scheduler::Update() {
    RunOne(GetEdition());
}

}  // namespace Quorvel
