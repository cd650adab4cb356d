/*
 * Registers the component, binds its fields to their content names and gives the three text styles
 * and the input list their starting values.
 */
#include "game/debug/DebugInfo.h"

namespace Quorvel {
namespace {

const Engine::Registered<DebugInfo> c_DebugInfoType;

}  // namespace

void DebugInfo::Describe(Engine::TypeBuilder<DebugInfo>& type) {
    type.Field("RefreshRate", &DebugInfo::m_RefreshRate);
    type.Field("NbFps", &DebugInfo::m_NbFps);
    type.Field("MaxSizePersistent", &DebugInfo::m_MaxSizePersistent);
    type.Field("defaultStyle", &DebugInfo::m_DefaultStyle);
    type.Field("persistentStyle", &DebugInfo::m_PersistentStyle);
    type.Field("indexedStyle", &DebugInfo::m_IndexedStyle);
    type.Field("testStyle", &DebugInfo::m_TestStyle);
    type.Field("testList", &DebugInfo::m_TestList);
    type.Field("debugInputs", &DebugInfo::m_DebugInputs);
}

// Each style pairs a colour and a corner with a format whose numbers pick arguments by position,
// so the persistent one shows argument 1 ahead of argument 0. Changing the order of the arguments
// means changing these strings too.
DebugInfo::DebugInfo()
    : m_DefaultStyle(Engine::Color(0, 1, 0, 1), Engine::TextAlignment::TopLeft, "{0}"),
      m_PersistentStyle(Engine::Color(0, 0, 1, 1), Engine::TextAlignment::BottomLeft, "{1:000.000} : {0}"),
      m_IndexedStyle(Engine::Color(1, 0, 0, 1), Engine::TextAlignment::TopRight, "{0}[{1}]"),
      m_DebugInputs{Engine::KeyCode::D, Engine::KeyCode::JoystickButton2} {}

}  // namespace Quorvel
