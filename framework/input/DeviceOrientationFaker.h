#pragma once

#include "engine/core/device/Device.h"
#include "framework/object/QBObject.h"

namespace ZADidaz {

/// For a developer at a desk: with Left Shift held, the arrow and page keys raise Uninput's orientation events as if
/// the device had been turned.
class DeviceOrientationFaker : public QBObject {
public:
    void Update() override;

    /// Whether the keys are laid out for a device that is held in landscape.
    bool DefaultIsLandscape() const { return m_DefaultIsLandscape; }
    void SetDefaultIsLandscape(bool isLandscape) { m_DefaultIsLandscape = isLandscape; }

private:
    Engine::DeviceOrientation WantedOrientation() const;
    void ApplyOrientation(Engine::DeviceOrientation ori);

    bool m_DefaultIsLandscape = true;
    Engine::DeviceOrientation m_CurrentOrientation = Engine::DeviceOrientation::Unknown;
};

}  // namespace ZADidaz
