/*
 * Registers the component with its three fields and answers the cheat switch.
 */
#include "app/debug/DC_Launcher.h"

#include "engine/core/device/Device.h"

namespace QBGame {
namespace {

const Engine::Registered<DC_Launcher> c_DCLauncherType("QBGame.DC_Launcher");

}  // namespace

void DC_Launcher::Describe(Engine::TypeBuilder<DC_Launcher>& type) {
    type.Field("m_StartState", &DC_Launcher::m_StartState);
    type.Field("m_LevelToLoad", &DC_Launcher::m_LevelToLoad);
    type.Field("m_EasyCheat", &DC_Launcher::m_EasyCheat);
}

bool DC_Launcher::EasyCheat() {
    // The field is read first, so Inst() is called in an editor run too.
    return Inst()->m_EasyCheat || Engine::Device::Profile().IsEditor;
}

}  // namespace QBGame
