#include "game/uihelpers/RenderTextureDynamicResolutionDisabler.h"

#include "engine/core/time/Time.h"

namespace Quorvel {
namespace {

const Engine::Registered<RenderTextureDynamicResolutionDisabler> c_DisablerType(
    "Quorvel.RenderTextureDynamicResolutionDisabler");

}  // namespace

void RenderTextureDynamicResolutionDisabler::Describe(
    Engine::TypeBuilder<RenderTextureDynamicResolutionDisabler>& type) {
    type.Field("resolutionList", &RenderTextureDynamicResolutionDisabler::resolutionList);
    type.Field("IsNotEmpty", &RenderTextureDynamicResolutionDisabler::IsNotEmpty);
    type.Field("DelayedTimeEnabling", &RenderTextureDynamicResolutionDisabler::DelayedTimeEnabling);
    type.Field("DelayedTimeDesabling", &RenderTextureDynamicResolutionDisabler::DelayedTimeDesabling);
}

void RenderTextureDynamicResolutionDisabler::OnEnable() {
    _Timer = 0.0f;
    Step();
}

void RenderTextureDynamicResolutionDisabler::LateUpdate() {
    Step();
}

void RenderTextureDynamicResolutionDisabler::Step() {
    const bool hasAny = resolutionList && resolutionList->Count() > 0;
    if (hasAny == IsNotEmpty.Value()) {
        _Timer = 0.0f;
        return;
    }
    if (hasAny) {
        IsNotEmpty.SetValue(true);
        _Timer = 0.0f;
        return;
    }
    _Timer += Engine::Time::Delta();
    if (_Timer > DelayedTimeDesabling.Value()) {
        IsNotEmpty.SetValue(false);
        _Timer = 0.0f;
    }
}

}  // namespace Quorvel
