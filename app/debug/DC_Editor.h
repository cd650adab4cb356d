#pragma once

#include "framework/managers/DebugComponent.h"

namespace QBGame {

/// Conveniences of an editor run. Main thread only.
class DC_Editor : public ZADidaz::DebugComponent<DC_Editor> {
public:
    static void Describe(Engine::TypeBuilder<DC_Editor>& type);

    static bool ClearConsoleLogs() { return Inst()->m_ClearConsoleLogs; }
    static void SetClearConsoleLogs(bool clear) { Inst()->m_ClearConsoleLogs = clear; }
    static bool SimulateSmartPhone() { return Inst()->m_SimulateSmartPhone; }
    /// Only in an editor run.
    static bool SkipMusic();
    static bool SkipAmbience();

private:
    bool m_ClearConsoleLogs = false;
    bool m_SimulateSmartPhone = false;
    bool m_SkipMusic = true;
    bool m_SkipAmbience = true;
};

}  // namespace QBGame
