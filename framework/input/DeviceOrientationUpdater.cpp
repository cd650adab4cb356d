#include "framework/input/DeviceOrientationUpdater.h"

#include <utility>

#include "framework/log/QBLog.h"

namespace ZADidaz {

DeviceOrientationUpdater::DeviceOrientationUpdater(std::initializer_list<Orientation> disabled,
                                                   Orientation defaultOrientation) {
    for (const Orientation orientation : disabled) {
        Enable(orientation, false);
    }
    if (!IsEnabled(defaultOrientation)) {
        QBLog::Log("Error",
                   "Uninput::DeviceOrientationUpdater - defaultOrientation is not enabled : reset to LandscapeLeft");
        return;
    }
    m_DeviceOrientation = defaultOrientation;
    m_LastValidDeviceOrientation = defaultOrientation;
}

void DeviceOrientationUpdater::Initialize() {
    const Orientation held = Engine::Device::Profile().PhysicalOrientation;
    m_DeviceOrientation = IsEnabled(held) ? held : m_LastValidDeviceOrientation;
}

void DeviceOrientationUpdater::Update(const Engine::Event<Orientation, Orientation>& changed) {
    const Orientation current = MakeValid(Engine::Device::Profile().PhysicalOrientation);
    const Orientation previous = std::exchange(m_DeviceOrientation, current);
    m_ForceDeviceOrientation = Orientation::Unknown;
    m_LastValidDeviceOrientation = current;
    if (current != previous) {
        changed.Raise(previous, current);
    }
}

void DeviceOrientationUpdater::Enable(Orientation orientation, bool enabled) {
    if (const auto bit = static_cast<size_t>(orientation); bit < m_DisabledDeviceOrientations.size()) {
        m_DisabledDeviceOrientations[bit] = !enabled;
    }
}

bool DeviceOrientationUpdater::IsEnabled(Orientation orientation) const {
    const auto bit = static_cast<size_t>(orientation);
    return bit < m_DisabledDeviceOrientations.size() && !m_DisabledDeviceOrientations[bit];
}

DeviceOrientationUpdater::Orientation DeviceOrientationUpdater::MakeValid(Orientation orientation) const {
    if (IsEnabled(orientation)) {
        return orientation;
    }
    return IsEnabled(m_ForceDeviceOrientation) ? m_ForceDeviceOrientation : m_LastValidDeviceOrientation;
}

}  // namespace ZADidaz
