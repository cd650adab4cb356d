/*
 * Keeps the per-edition list of screens to return to and carries out a back step. Static calls
 * pick the edition's instance and pass the work to it. A back press pops the top entry and then
 * closes the current screen, re-enters the popped one on its machine, or starts a reload when that
 * entry belongs to another level. Completions travel as callbacks through the close animation, the
 * enter animation or the reload. The current level sits in process state beside the instances, and
 * comparing it with an entry's level picks the path.
 */
#include "app/backstack/BackButtonManager.h"

#include <fmt/format.h>

#include "app/debug/DC_Log.h"
#include "app/states/AppStateKeys.h"
#include "app/states/GenericAppState.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/input/Input.h"
#include "framework/log/QBLog.h"

namespace QBGame {
namespace {

using ZADidaz::QBLog;
using ZADidaz::AdvancedFSM::FSM;
using ZADidaz::AdvancedFSM::FSMState;

const Engine::Registered<BackButtonManager> c_BackButtonManagerType("QBGame.BackButtonManager");

// The starting -1 equals the default LevelIndex of RegisteredState, so until a level is set,
// entries without one count as being on the current level.
struct LevelIndexes {
    Engine::PerEdition<int> current{};
    LevelIndexes() {
        current[Engine::Edition::ZR2024] = -1;
        current[Engine::Edition::ZR2025] = -1;
    }
};

// Closes the screen, unloads its prefab once the close has finished, and then runs the completion.
// The completion runs even if the screen is gone by then.
void Close(GenericAppState& screen, const RegisteredState& entry, GenericAppState::Action then) {
    const Engine::Ref<FSMState> alive = &screen;
    // Copied out of the entry because the callback may run after an animation, when the reference
    // to the entry may no longer be valid.
    const bool uncovers = entry.OverPreviousState;
    auto finish = [alive, uncovers, then = std::move(then)] {
        if (auto* closed = dynamic_cast<GenericAppState*>(alive.Get())) {
            closed->UnloadPrefab();
            // The screen underneath must be uncovered, and so re-arm its entry, before a completion opens the next
            // screen over it; else that screen covers it unseen and finds nothing to go back to. Without a
            // completion the machine's next pass uncovers it, as always.
            if (uncovers && then && closed->Fsm()) {
                closed->Fsm()->RemoveEndedStates();
            }
        }
        if (then) {
            then();
        }
    };
    if (entry.CloseWithAnim) {
        screen.CloseWithAnim(std::move(finish));
    } else {
        screen.CloseImmediate(std::move(finish));
    }
}

}  // namespace

void BackButtonManager::Describe(Engine::TypeBuilder<BackButtonManager>& /*type*/) {}

int BackButtonManager::CurrentLevelIndex(Engine::Edition edition) {
    return Engine::ProcessState<LevelIndexes>().current[edition];
}

void BackButtonManager::SetCurrentLevelIndex(Engine::Edition edition, int levelIndex) {
    Engine::ProcessState<LevelIndexes>().current[edition] = levelIndex;
}

void BackButtonManager::RegisterState(const Entry& entry, Engine::Edition edition) {
    if (entry) {
        Instance(edition)->AddState(entry);
    }
}

void BackButtonManager::OnBackButton(GenericAppState* current, Done done) {
    if (current) {
        Instance(current->GetEdition())->SetLastState(*current, std::move(done));
    }
}

BackButtonManager::Entry BackButtonManager::GetLastState(Engine::Edition edition) {
    const Engine::Ref<BackButtonManager> manager = Instance(edition);
    return manager->IsEmpty() ? nullptr : manager->m_RegisteredStates.back();
}

bool BackButtonManager::IsRegisteredStatesEmpty(Engine::Edition edition) {
    return Instance(edition)->IsEmpty();
}

void BackButtonManager::ClearRegisteredStates(Engine::Edition edition) {
    Instance(edition)->ClearStack();
}

void BackButtonManager::LoadLevelStates(Engine::Edition edition) {
    Instance(edition)->LoadStates();
}

void BackButtonManager::LogRegisteredStates(Engine::Edition edition) {
    Instance(edition)->WriteListing();
}

void BackButtonManager::AddState(const Entry& entry) {
    if (!entry) {
        return;
    }
    m_RegisteredStates.push_back(entry);
    QBLog::LB(c_Tag, "Added: ", entry->Reference.ToString());
}

BackButtonManager::Entry BackButtonManager::RemoveLastState() {
    if (m_RegisteredStates.empty()) {
        return nullptr;
    }
    Entry entry = m_RegisteredStates.back();
    m_RegisteredStates.pop_back();
    QBLog::LB(c_Tag, "Removed: ", entry->Reference.ToString());
    return entry;
}

// Searches from the top, so the nearest of several equal keys wins: with A, B, A from bottom to
// top, A gives 1 and B gives 2.
int BackButtonManager::GetStateToPopCount(const ZADidaz::ReferenceKey& reference) const {
    const int count = Count();
    for (int fromTop = 0; fromTop < count; ++fromTop) {
        if (m_RegisteredStates[count - 1 - fromTop]->Reference == reference) {
            return fromTop + 1;
        }
    }
    return 0;
}

bool BackButtonManager::IsStateInStack(const FSM& fsm, const ZADidaz::ReferenceKey& reference) {
    for (const auto& record : fsm.StateStack()) {
        if (record->State() && record->State()->Reference() == reference) {
            return true;
        }
    }
    return false;
}

// Called with the entry of a screen being entered, so that going back does not walk through the
// same screen twice. An entry that isn't stacked changes nothing.
void BackButtonManager::ResolveBackTrackingLoop(const Entry& entry, Engine::Edition edition) {
    if (!entry) {
        return;
    }
    const Engine::Ref<BackButtonManager> manager = Instance(edition);
    const int count = manager->GetStateToPopCount(entry->Reference);
    if (count == 0) {
        return;
    }
    if (entry->Stack == FSM::EStack::Push) {
        // The screen comes back to the front over what was opened after it; nothing is popped.
        if (!entry->GuiPrefab) {
            return;
        }
        entry->GuiPrefab->GetTransform()->SetAsLastSibling();
        if (!entry->Fsm) {
            return;
        }
        // The new sibling order is followed by a sorting layer update on the stacked screens, up
        // to the first state that isn't a GenericAppState.
        for (const auto& record : entry->Fsm->StateStack()) {
            auto* screen = dynamic_cast<GenericAppState*>(record->State());
            if (!screen) {
                break;
            }
            screen->UpdateSortingLayer();
        }
        return;
    }
    // With A, B, C stacked and B entered again, count is 2: C is popped and its GUI object
    // destroyed, then B is popped but its object is left alone, and A stays on top.
    for (int popped = 1; popped <= count; ++popped) {
        const Entry removed = manager->RemoveLastState();
        if (popped < count && removed && removed->GuiPrefab) {
            Engine::Destroy(removed->GuiPrefab.Get());
        }
    }
}

// The entry popped here decides how to go back: none left, a screen still lying underneath, a
// screen of another level, or one of this level to enter again.
void BackButtonManager::SetLastState(GenericAppState& current, Done done) {
    const Entry currentEntry = current.GetStateRegistration();
    if (!currentEntry) {
        QBLog::Log("Errors", "The current state registration is null");
        return;
    }
    const Entry previous = RemoveLastState();
    if (!previous) {
        // Nothing was noted to go back to, yet a screen may lie under this one on its machine (its entry was spent
        // by an earlier back that found it still stacked): closing uncovers it, where doing nothing would leave a
        // screen without a way out.
        if (current.Fsm() != nullptr && current.Fsm()->StateStackCount() > 1) {
            Close(current, *currentEntry, std::move(done));
        }
        return;
    }
    // The screen below is still stacked on its machine, so closing this one is enough to show it.
    // Its popped entry has served its purpose and is dropped.
    if (currentEntry->OverPreviousState) {
        Close(current, *currentEntry, std::move(done));
        return;
    }
    const int levelIndex = CurrentLevelIndex(GetEdition());
    if (previous->LevelIndex != levelIndex) {
        if (previous->Fsm && IsStateInStack(*previous->Fsm, previous->Reference)) {
            return;
        }
        // No Close comes first on this path: SetPreviousStates reloads, and the top screen's
        // prefab is unloaded in the reload's callback.
        SetPreviousStates(previous, true, std::move(done));
        return;
    }
    const Engine::Ref<BackButtonManager> self = this;
    // The previous screen is set from the close completion, so the current one has finished
    // closing first. SetPreviousStates compares the levels again, as the level may have changed
    // during the animation.
    Close(current, *currentEntry, [self, previous, done = std::move(done)] {
        if (self) {
            self->SetPreviousStates(previous, true, done);
        }
    });
}

// Expects an entry already taken off the stack. On the current level it is entered again on its
// machine; otherwise it needs a reload, which canReload must allow.
void BackButtonManager::SetPreviousStates(const Entry& entry, bool canReload, Done done) {
    if (!entry || !entry->Fsm) {
        return;
    }
    FSM& fsm = *entry->Fsm;
    if (entry->LevelIndex == CurrentLevelIndex(GetEdition())) {
        if (entry->OverPreviousState) {
            // The screen underneath comes back first, and takes the completion.
            const Entry below = RemoveLastState();
            if (!below) {
                return;
            }
            // Recursion rebuilds a pile from the bottom: if C covers B and B covers A, A is set
            // first, then B, then C. The completion goes down with it and is handled once, by A,
            // the first entry that covers nothing.
            SetPreviousStates(below, canReload, done);
        } else {
            auto* screen = dynamic_cast<GenericAppState*>(fsm.GetState(entry->Reference));
            // The completion waits for the enter animation when the screen accepts it; otherwise
            // it runs right here, so the caller isn't left waiting.
            if (!screen || !screen->AddEnterAnimationEndAction(done)) {
                if (done) {
                    done();
                }
            }
        }
        if (IsStateInStack(fsm, entry->Reference)) {
            QBLog::Log("Errors", fmt::format("Error: BackButtonManager is trying to set an existing state in stack "
                                             "(Fsm: {}, state: {})",
                                             fsm.Name(), entry->Reference.ToString()));
            return;
        }
        // Replays the queue, stack and exit options noted when the screen was first entered, so it
        // returns the way it came.
        fsm.SetState(entry->Reference, entry->Queue, entry->Stack, entry->Exit, true);
        fsm.ProceedStateChanges(true, true);
        return;
    }
    // LoadStates passes false, so restoring after a reload can't start another reload; an entry of
    // a different level is simply dropped.
    if (!canReload) {
        return;
    }
    auto* top = dynamic_cast<GenericAppState*>(fsm.TopState());
    if (!top) {
        QBLog::Log("Errors", "BackButtonManager was not able to retrieve the top state to reload");
        return;
    }
    const Engine::Edition edition = GetEdition();
    // Both values are written before the reload starts, so that they are in place for whatever
    // reads them once it is under way.
    FSMState::WriteValue(AppKey(EStateExchange::LevelToLoad, edition), entry->LevelIndex);
    FSMState::WriteValue(AppKey(EStateExchange::BackButtonLoading, edition), true);
    const Engine::Ref<FSMState> alive = top;
    top->FadeAndReload(
        [alive, done] {
            if (auto* reloaded = dynamic_cast<GenericAppState*>(alive.Get())) {
                reloaded->UnloadPrefab();
            }
            if (done) {
                done();
            }
        },
        0.5f);
    // The caller popped this entry, so it goes back on the stack for LoadStates to pop once its
    // level is loaded.
    AddState(entry);
}

void BackButtonManager::ClearStack() {
    // The count is taken before the loop because each removal shrinks the stack. With three
    // entries, testing the live size instead would stop after two.
    const int count = Count();
    for (int index = 0; index < count; ++index) {
        const Entry removed = RemoveLastState();
        if (removed && removed->GuiPrefab) {
            Engine::Destroy(removed->GuiPrefab.Get());
        }
    }
}

// Pops one entry and enters it; if that screen covers another, SetPreviousStates pops the ones
// below as well. There is no completion to run.
void BackButtonManager::LoadStates() {
    if (const Entry entry = RemoveLastState()) {
        SetPreviousStates(entry, false, {});
    }
}

void BackButtonManager::WriteListing() const {
    if (m_RegisteredStates.empty()) {
        return;
    }
    std::string text = fmt::format("{} - RegisteredStates({}): \n", c_Tag, Count());
    // Walks backwards so the listing starts with the entry the next back press would take.
    for (auto entry = m_RegisteredStates.rbegin(); entry != m_RegisteredStates.rend(); ++entry) {
        const RegisteredState& state = **entry;
        text += fmt::format("> {} (Fsm: {}, LevelIndex: {})\n", state.Reference.ToString(),
                            state.Fsm ? state.Fsm->Name() : std::string(), state.LevelIndex);
    }
    Engine::Log::Info(text);
}

// The listing key works only while back button logging is switched on.
void BackButtonManager::Update() {
    QBBehaviourPersistantSingleton::Update();
    if (DC_Log::BackButtonLogEnabled() && Engine::Input::GetKeyDown(Engine::KeyCode::B)) {
        WriteListing();
    }
}

}  // namespace QBGame
