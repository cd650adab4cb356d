#include "framework/input/DeviceOrientationFaker.h"

#include "engine/input/Input.h"
#include "framework/input/Uninput.h"

namespace ZADidaz {

void DeviceOrientationFaker::Update() {
    QBObject::Update();
    if (Engine::Input::GetKey(Engine::KeyCode::LeftShift)) {
        ApplyOrientation(WantedOrientation());
    }
}

Engine::DeviceOrientation DeviceOrientationFaker::WantedOrientation() const {
    using enum Engine::DeviceOrientation;
    struct KeyMeaning {
        Engine::KeyCode Key;
        Engine::DeviceOrientation InPortrait;
        Engine::DeviceOrientation InLandscape;
    };
    constexpr KeyMeaning c_Keys[] = {
        {Engine::KeyCode::LeftArrow, LandscapeLeft, PortraitUpsideDown},
        {Engine::KeyCode::RightArrow, LandscapeRight, Portrait},
        {Engine::KeyCode::UpArrow, PortraitUpsideDown, LandscapeRight},
        {Engine::KeyCode::DownArrow, Portrait, LandscapeLeft},
        {Engine::KeyCode::PageUp, FaceUp, FaceUp},
        {Engine::KeyCode::PageDown, FaceDown, FaceDown},
    };
    for (const KeyMeaning& meaning : c_Keys) {
        if (Engine::Input::GetKeyDown(meaning.Key)) {
            return m_DefaultIsLandscape ? meaning.InLandscape : meaning.InPortrait;
        }
    }
    return Unknown;
}

void DeviceOrientationFaker::ApplyOrientation(Engine::DeviceOrientation ori) {
    if (ori == Engine::DeviceOrientation::Unknown || ori == m_CurrentOrientation) {
        return;
    }
    if (Uninput::IsDeviceOrientationEnabled(ori)) {
        Uninput::OnDeviceOrientationChanged().Raise(m_CurrentOrientation, ori);
    }
    if (Uninput::IsDeviceOrientationGUIEnabled(ori)) {
        Uninput::OnDeviceOrientationGUIChanged().Raise(m_CurrentOrientation, ori);
    }
    m_CurrentOrientation = ori;
}

}  // namespace ZADidaz
