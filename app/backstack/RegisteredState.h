#pragma once

#include "engine/core/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "framework/fsm/FSM.h"
#include "framework/object/ReferenceKey.h"

namespace QBGame {

/// One entry of the back stack: a screen that was left or covered, with the options it was entered with and the level
/// it belongs to. Shared between the screen that made it and the stack.
struct RegisteredState {
    using FSM = ZADidaz::AdvancedFSM::FSM;

    Engine::Ref<FSM> Fsm;
    int LevelIndex = -1;
    ZADidaz::ReferenceKey Reference;
    Engine::Ref<Engine::GameObject> GuiPrefab;
    FSM::EStack Stack = FSM::EStack::Clear;
    FSM::EQueue Queue = FSM::EQueue::Push;
    FSM::EExit Exit = FSM::EExit::DoNothing;
    bool OverPreviousState = false;
    bool CloseWithAnim = true;
    bool ShouldRegister = true;
};

}  // namespace QBGame
