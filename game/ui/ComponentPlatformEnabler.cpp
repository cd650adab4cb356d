/*
 * Binds the target behaviour and the platform flags to content, for `Start` to apply.
 */
#include "game/ui/ComponentPlatformEnabler.h"

namespace Quorvel {
namespace {

const Engine::Registered<ComponentPlatformEnabler> c_ComponentPlatformEnablerType;

}  // namespace

void ComponentPlatformEnabler::Describe(Engine::TypeBuilder<ComponentPlatformEnabler>& type) {
    type.Field("behaviour", &ComponentPlatformEnabler::m_Behaviour);
    type.Field("PS4", &ComponentPlatformEnabler::m_PS4);
    type.Field("Switch", &ComponentPlatformEnabler::m_Switch);
    type.Field("XboxOne", &ComponentPlatformEnabler::m_XboxOne);
    // The member starts as false, so unless content sets it to true, the target is switched off at
    // start.
    type.Field("Default", &ComponentPlatformEnabler::m_Default);
}

}  // namespace Quorvel
