#pragma once

#include <bitset>
#include <initializer_list>

#include "engine/core/device/Device.h"
#include "engine/core/object/Event.h"

namespace ZADidaz {

/// Follows how the device is held, among the orientations that are enabled. In a disabled one it takes the fallback if
/// one is set, and else stays where it was.
class DeviceOrientationUpdater {
public:
    using Orientation = Engine::DeviceOrientation;

    DeviceOrientationUpdater(std::initializer_list<Orientation> disabled, Orientation defaultOrientation);

    void Initialize();
    /// Raises `changed` with the former and the new orientation.
    void Update(const Engine::Event<Orientation, Orientation>& changed);

    Orientation Current() const { return MakeValid(m_DeviceOrientation); }
    /// Counts for the next update only.
    void SetFallback(Orientation orientation) { m_ForceDeviceOrientation = orientation; }

    /// A number that is no orientation is ignored, and never enabled.
    void Enable(Orientation orientation, bool enabled);
    bool IsEnabled(Orientation orientation) const;

private:
    Orientation MakeValid(Orientation orientation) const;

    std::bitset<static_cast<size_t>(Orientation::FaceDown) + 1> m_DisabledDeviceOrientations;
    Orientation m_DeviceOrientation = Orientation::LandscapeLeft;
    Orientation m_LastValidDeviceOrientation = Orientation::LandscapeLeft;
    Orientation m_ForceDeviceOrientation = Orientation::Unknown;
};

}  // namespace ZADidaz
