/*
 * Registers the component with its four fields and answers the two sound switches.
 */
#include "app/debug/DC_Editor.h"

#include "engine/core/device/Device.h"

namespace QBGame {
namespace {

const Engine::Registered<DC_Editor> c_DCEditorType("QBGame.DC_Editor");

}  // namespace

void DC_Editor::Describe(Engine::TypeBuilder<DC_Editor>& type) {
    type.Field("m_ClearConsoleLogs", &DC_Editor::m_ClearConsoleLogs);
    type.Field("m_SimulateSmartPhone", &DC_Editor::m_SimulateSmartPhone);
    type.Field("m_SkipMusic", &DC_Editor::m_SkipMusic);
    type.Field("m_SkipAmbience", &DC_Editor::m_SkipAmbience);
}

bool DC_Editor::SkipMusic() {
    // The editor check comes first: in other runs the answer is false without a call of Inst(),
    // although the field starts as true.
    return Engine::Device::Profile().IsEditor && Inst()->m_SkipMusic;
}

bool DC_Editor::SkipAmbience() {
    return Engine::Device::Profile().IsEditor && Inst()->m_SkipAmbience;
}

}  // namespace QBGame
