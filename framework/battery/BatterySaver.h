#pragma once

#include <memory>

#include "framework/battery/BatteryProfile.h"
#include "framework/battery/EBatteryProfile.h"
#include "framework/object/QBBehaviour.h"
#include "framework/object/ReferenceKey.h"

namespace ZADidaz::Battery {

/// Saves battery by choosing the vertical sync, the frame-rate cap and whether the cameras run. It combines the battery
/// profile kept in the save "Battery" with the performance setting that the current screen requests, and runs at High
/// while the user touches the screen, until two seconds after the last input. A title places one in a scene; its
/// state is one per process, and the component drives it every frame. Main thread only.
class BatterySaver : public QBBehaviour {
public:
    static constexpr const char* c_Tag = "Battery";
    static constexpr const char* c_ProfileTag = "BatteryProfile";

    static void Describe(Engine::TypeBuilder<BatterySaver>& type);

    static void ConfigureBatteryProfile(EBatteryProfile profile, EPerfSetting setting, int vsync, int framerateCap,
                                        bool noCamera);
    /// Used from the next input on.
    static void ConfigureInputTime(float inputTime);

    /// With a revert key, the setting requested before is kept under it for RevertPerfSetting.
    static void SetPerfSetting(EPerfSetting setting, const ReferenceKey& revertReference = {});
    /// Requests the setting kept under the key again; the key stays known.
    static void RevertPerfSetting(const ReferenceKey& revertReference);
    /// Count for a missing or unknown key.
    static EPerfSetting GetLastPerfSetting(const ReferenceKey& revertReference);
    static void OverrideLastPerfSetting(const ReferenceKey& revertReference, EPerfSetting lastSetting);

    /// Before the first start there is no save yet: the choice then becomes the save's default.
    static void SetBatteryProfile(EBatteryProfile profile);
    static EBatteryProfile GetBatteryProfile();
    /// Null before the first start.
    static std::shared_ptr<BatteryProfile> GetBatteryProfile(EBatteryProfile profile);

    static EPerfSetting GetNextPerfSetting();
    /// Count before the first apply.
    static EPerfSetting GetCurrentPerfSetting();

protected:
    void Start() override;
    void Update() override;

private:
    static void OnInput();
    static void ApplyBatteryProfile();
    static void ToggleCameras();
};

}  // namespace ZADidaz::Battery
