/*
 * Keeps three parallel arrays, one slot per performance setting, which SetSetting fills and the
 * getters read. Initialize puts neutral values in place, so a setting that was not configured
 * still reads as a usable one.
 */
#include "framework/battery/BatteryProfile.h"

#include "engine/core/device/Device.h"
#include "engine/core/reflection/Enum.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::Battery {
namespace {

// Count gives an index one past the end, which the checked array access in the callers answers
// with an exception.
size_t IndexOf(EPerfSetting setting) {
    return static_cast<size_t>(setting);
}

}  // namespace

void BatteryProfile::Initialize() {
    QBObject::Initialize();
    m_VerticalSync.fill(1);
    m_FramerateCap.fill(-1);
    m_NoCamera.fill(false);
}

// The own values are cleared before the base class shuts down, the reverse of the order in
// Initialize.
void BatteryProfile::Shutdown() {
    m_VerticalSync.fill(0);
    m_FramerateCap.fill(0);
    m_NoCamera.fill(false);
    QBObject::Shutdown();
}

void BatteryProfile::SetSetting(EPerfSetting setting, int vsync, int framerateCap, bool noCamera) {
    const size_t index = IndexOf(setting);
    m_VerticalSync.at(index) = vsync;
    m_FramerateCap.at(index) = framerateCap;
    // A refused camera flag does not undo the call: the sync count and the cap above are already
    // stored.
    bool allowed = false;
    if (noCamera) {
        if (setting != EPerfSetting::Static) {
            QBLog::Log("Error", "BatterProfile.SetSetting() failed - noCamera is prohibited with: " +
                                    Engine::EnumTableOf<EPerfSetting>().NameOf(static_cast<int64_t>(setting)));
        } else if (Engine::Device::Profile().Platform == Engine::RuntimePlatform::WebGLPlayer) {
            QBLog::Log("Info", "BatterProfile.SetSetting() failed - noCamera is prohibited on WebGL");
        } else {
            allowed = true;
        }
    }
    m_NoCamera.at(index) = allowed;
}

int BatteryProfile::GetVSync(EPerfSetting setting) const {
    return m_VerticalSync.at(IndexOf(setting));
}

int BatteryProfile::GetFramerate(EPerfSetting setting) const {
    return m_FramerateCap.at(IndexOf(setting));
}

bool BatteryProfile::GetNoCamera(EPerfSetting setting) const {
    return m_NoCamera.at(IndexOf(setting));
}

}  // namespace ZADidaz::Battery
