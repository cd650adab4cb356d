#pragma once

#include "app/states/AppStateKeys.h"
#include "framework/managers/DebugComponent.h"

namespace QBGame {

/// Where the app starts: the first screen after a line's first load of the menu map, and the level used when the
/// exchange table holds none. Main thread only.
class DC_Launcher : public ZADidaz::DebugComponent<DC_Launcher> {
public:
    static void Describe(Engine::TypeBuilder<DC_Launcher>& type);

    static EStartState StartState() { return Inst()->m_StartState; }
    static int LevelToLoad() { return Inst()->m_LevelToLoad; }
    /// Also true in an editor run.
    static bool EasyCheat();

private:
    EStartState m_StartState = EStartState::Game;
    int m_LevelToLoad = 0;
    bool m_EasyCheat = false;
};

}  // namespace QBGame
