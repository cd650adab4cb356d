#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableBoolean.h"
#include "game/binding/variables/Families.h"
#include "game/uihelpers/RenderTextureDynamicResolution.h"

namespace Quorvel {

/// Tells, through `IsNotEmpty`, whether any dynamic-resolution texture is in use: true as soon as the list has one,
/// false only once it has stayed empty for more than `DelayedTimeDesabling` seconds (scaled), so that a texture
/// that is swapped for another does not switch its users off. Main thread only.
class RenderTextureDynamicResolutionDisabler : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<RenderTextureDynamicResolutionDisabler>& type);

    float Timer() const { return _Timer; }

    Engine::Ref<DataAssets::Collections::RenderTextureDynamicResolutionList> resolutionList;
    Link::LinkableBoolean IsNotEmpty;
    /// Read by nothing: the switch-on is immediate.
    DataAssets::Variables::FloatReference DelayedTimeEnabling{0.0f};
    DataAssets::Variables::FloatReference DelayedTimeDesabling{1.0f};  // seconds

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Step();

    float _Timer = 0.0f;  // seconds
};

}  // namespace Quorvel
