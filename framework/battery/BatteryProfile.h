#pragma once

#include <array>

#include "framework/battery/EBatteryProfile.h"
#include "framework/object/QBObject.h"

namespace ZADidaz::Battery {

/// For each performance setting of one battery profile: the vertical sync count, the frame-rate cap (-1 for none) and
/// whether the cameras are switched off. Main thread only.
class BatteryProfile : public QBObject {
public:
    void Initialize() override;
    void Shutdown() override;

    /// Cameras may only be switched off for Static, and never on a WebGL player; a refused flag is stored as false.
    void SetSetting(EPerfSetting setting, int vsync, int framerateCap, bool noCamera);
    int GetVSync(EPerfSetting setting) const;
    int GetFramerate(EPerfSetting setting) const;
    bool GetNoCamera(EPerfSetting setting) const;

private:
    static constexpr size_t c_Settings = static_cast<size_t>(EPerfSetting::Count);

    std::array<int, c_Settings> m_VerticalSync{};
    std::array<int, c_Settings> m_FramerateCap{};
    std::array<bool, c_Settings> m_NoCamera{};
};

}  // namespace ZADidaz::Battery
