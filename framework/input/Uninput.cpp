#include "framework/input/Uninput.h"

#include <algorithm>
#include <utility>

#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "framework/log/QBLog.h"
#include "framework/ui/UIWrapper.h"

namespace ZADidaz {
namespace {

const BuiltInManager<Uninput> c_UninputCreator(EBuiltInManager::Uninput);

constexpr float c_DesktopFingerTolerance = 5.0f;
constexpr float c_LowestCredibleDpi = 100.0f;
constexpr float c_SimulatedAccelerationEase = 0.035f;

bool IsDesktopPlatform() {
    using enum Engine::RuntimePlatform;
    const Engine::RuntimePlatform platform = Engine::Device::Profile().Platform;
    return platform == WindowsPlayer || platform == WindowsEditor || platform == OSXPlayer || platform == OSXEditor;
}

bool IsPhonePlatform() {
    const Engine::RuntimePlatform platform = Engine::Device::Profile().Platform;
    return platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer;
}

float KeyAxis(Engine::KeyCode negative, Engine::KeyCode positive) {
    return (Engine::Input::GetKey(positive) ? 1.0f : 0.0f) - (Engine::Input::GetKey(negative) ? 1.0f : 0.0f);
}

Engine::Vector3 SimulatedAcceleration() {
    using Engine::KeyCode;
    Engine::Vector3 target(KeyAxis(KeyCode::LeftArrow, KeyCode::RightArrow),
                           KeyAxis(KeyCode::DownArrow, KeyCode::UpArrow) - 1.0f,
                           KeyAxis(KeyCode::PageDown, KeyCode::PageUp));
    for (const KeyCode shift : {KeyCode::LeftShift, KeyCode::RightShift}) {
        target *= Engine::Input::GetKey(shift) ? 2.0f : 1.0f;
    }
    for (const KeyCode control : {KeyCode::LeftControl, KeyCode::RightControl}) {
        target *= Engine::Input::GetKey(control) ? 0.5f : 1.0f;
    }
    return target;
}

/// Lets a developer with one mouse step through the touch counts.
void ReportNumberKeysAsFingers() {
    for (int count = 2; count <= 9; ++count) {
        if (Engine::Input::GetKeyDown(static_cast<Engine::KeyCode>('0' + count))) {
            Uninput::OnTouchCountChanged().Raise(count - 1, count);
        }
    }
}

bool HasHandler(const auto& slot, std::string_view name) {
    if (slot.IsEmpty()) {
        QBLog::Log("Error", std::string(name) + " shouldn't be null");
    }
    return !slot.IsEmpty();
}

}  // namespace

Uninput::Statics& Uninput::Shared() {
    return Engine::ProcessState<Statics>();
}

void Uninput::Initialize() {
    QBManager::Initialize();
    m_OrientationUpdater.Initialize();
    m_OrientationGUIUpdater.Initialize();

    ReadScreenOrientation();
    const float dpi = Engine::Device::Profile().Dpi;
    m_ScreenDpi = dpi < c_LowestCredibleDpi ? c_ScreenDpiNormalReference : dpi;
    m_DpiScale = m_ScreenDpi / c_ScreenDpiNormalReference;

    m_Touches = {};
    if (IsDesktopPlatform()) {
        m_Touches.BeganFingerTolerance = c_DesktopFingerTolerance;
    } else if (IsPhonePlatform()) {
        m_Touches.BeganFingerTolerance = m_ScreenDpi / c_ScreenDpiLowReference * c_FingerToleranceBase;
    }
    m_Touches.ContinuousFingerTolerance = m_Touches.BeganFingerTolerance;
}

void Uninput::Update() {
    if (std::exchange(m_LastUpdateFrame, Engine::Time::FrameCount()) == Engine::Time::FrameCount()) {
        return;
    }
    QBManager::Update();
    if (!m_Overridden) {
        UpdateFeatures();
    }
    if (IsEnabled(EFeatureType::Gesture)) {
        UpdateGestures();
    }
}

void Uninput::UpdateFeatures() {
    if (IsEnabled(EFeatureType::KeyboardInput)) {
        UpdateKeys();
    }
    if (IsEnabled(EFeatureType::Keyboard)) {
        UpdateKeyboard();
    }
    if (IsEnabled(EFeatureType::Motion)) {
        UpdateMotion();
    }
    if (IsEnabled(EFeatureType::Screen)) {
        UpdateScreen();
    }
    if (IsEnabled(EFeatureType::Touch)) {
        UpdateTouches();
    }
    if (m_TouchCount > 0 || m_Roll != m_PreviousRoll) {
        OnInputEvent().Raise();
    }
}

void Uninput::ActivateFeature(EFeatureType features, bool on) {
    int& enabled = Instance()->m_EnableFeatures;
    enabled = on ? enabled | static_cast<int>(features) : enabled & ~static_cast<int>(features);
}

void Uninput::UpdateTouches() {
    m_PreviousRoll = std::exchange(m_Roll, Engine::Input::GetAxis("Mouse ScrollWheel"));
    if (IsMobilePlatform()) {
        m_Touches.ReadFingers();
    } else {
        m_MousePosition = Engine::Input::MousePosition();
        m_Touches.ReadMouse();
    }
    const int previousCount = std::exchange(m_TouchCount, m_Touches.Pack());
    if (previousCount != m_TouchCount) {
        m_LastTouchCount = previousCount;
        OnTouchCountChanged().Raise(previousCount, m_TouchCount);
    }
    if (Engine::Device::Profile().IsEditor) {
        ReportNumberKeysAsFingers();
    }
    if (m_DetectMouseOverUI) {
        DropUITouch();
    }
}

bool Uninput::DropUITouch() {
    if (!HasHandler(UIWrapper::CurrentEventSystemIsNull(), "UIWrapper.CurrentEventSystemIsNull")) {
        return false;
    }
    if (m_TouchCount == 0 || UIWrapper::CurrentEventSystemIsNull().Ask()) {
        return false;
    }
    const auto& isFingerOverUI = UIWrapper::IsPointerOverSceneObjectWithParam();
    const auto& isMouseOverUI = UIWrapper::IsPointerOverSceneObject();
    const bool mobile = IsMobilePlatform();
    const bool canAsk = mobile ? HasHandler(isFingerOverUI, "IsPointerOverSceneObjectWithParam")
                               : HasHandler(isMouseOverUI, "IsPointerOverSceneObject");
    for (int i = 0; canAsk && i < m_TouchCount; ++i) {
        const STouch& touch = m_Touches.List[i];
        if (touch.Phase == EPhase::Began && (mobile ? isFingerOverUI.Ask(touch.FingerID) : isMouseOverUI.Ask())) {
            m_Touches.Invalidate(i);
            return true;
        }
    }
    return false;
}

void Uninput::SetTouchCount(int count) {
    Instance()->m_TouchCount = std::clamp(count, 0, TouchTable::c_MaxTouchCount);
}

bool Uninput::AreTouchesValid() {
    return std::none_of(Touches().begin(), Touches().begin() + TouchCount(),
                        [](const STouch& touch) { return touch.IsInvalid(); });
}

void Uninput::UpdateGestures() {
    m_Gestures.Update(m_Touches, m_TouchCount);
    if (m_Gestures.FiredGesture != EFiringGesture::None) {
        OnGestureRecognized().Raise(m_Gestures.FiredGesture, Value());
    }
}

Engine::Vector2 Uninput::TransformWithOrientation(Engine::Vector2 vector) const {
    switch (m_LastValidScreenOrientation) {
        case Engine::ScreenOrientation::PortraitUpsideDown:
            return -vector;
        case Engine::ScreenOrientation::LandscapeLeft:
            return {-vector.y, vector.x};
        case Engine::ScreenOrientation::LandscapeRight:
            return {vector.y, -vector.x};
        default:
            return vector;
    }
}

void Uninput::UpdateKeys() {
    m_PressedKeys.clear();
    m_KeysDown.clear();
    if (!Engine::Input::AnyKey()) {
        return;
    }
    for (const Engine::KeyCode key : Engine::AllKeyCodes()) {
        if (Engine::Input::GetKey(key)) {
            m_PressedKeys.push_back(key);
        }
        if (Engine::Input::GetKeyDown(key)) {
            m_KeysDown.push_back(key);
        }
    }
}

void Uninput::OpenKeyboard(std::string itemId, std::string_view /*initialText*/, EKeyboardType /*type*/) {
    if (!IsDesktopPlatform()) {
        m_KeyboardItemID = std::move(itemId);
    }
}

void Uninput::UpdateKeyboard() {
    if (!IsDesktopPlatform()) {
        OnKeyboardEnded().Raise(m_KeyboardItemID, "");
        m_KeyboardItemID.clear();
    }
}

void Uninput::UpdateMotion() {
    if (Engine::Device::Profile().IsEditor) {
        m_Acceleration += (SimulatedAcceleration() - m_Acceleration) * c_SimulatedAccelerationEase;
    } else {
        m_Acceleration = Engine::Input::Acceleration();
    }
    m_OrientationUpdater.Update(OnDeviceOrientationChanged());
    m_OrientationGUIUpdater.Update(OnDeviceOrientationGUIChanged());
}

void Uninput::SetDeviceOrientationGUI(Orientation fallback) {
    Instance()->m_OrientationGUIUpdater.SetFallback(fallback);
}

void Uninput::EnableDeviceOrientation(Orientation orientation, bool enabled) {
    Instance()->m_OrientationUpdater.Enable(orientation, enabled);
}

void Uninput::EnableDeviceOrientationGUI(Orientation orientation, bool enabled) {
    Instance()->m_OrientationGUIUpdater.Enable(orientation, enabled);
}

bool Uninput::IsDeviceOrientationEnabled(Orientation orientation) {
    return Instance()->m_OrientationUpdater.IsEnabled(orientation);
}

bool Uninput::IsDeviceOrientationGUIEnabled(Orientation orientation) {
    return Instance()->m_OrientationGUIUpdater.IsEnabled(orientation);
}

void Uninput::ReadScreenOrientation() {
    m_ScreenOrientation = Engine::Device::Profile().Orientation;
    m_LastValidScreenOrientation = m_ScreenOrientation;
    m_IsLandscape = m_ScreenOrientation == Engine::ScreenOrientation::LandscapeLeft ||
                    m_ScreenOrientation == Engine::ScreenOrientation::LandscapeRight;
}

void Uninput::UpdateScreen() {
    const Engine::ScreenOrientation previous = m_ScreenOrientation;
    ReadScreenOrientation();
    if (previous != m_ScreenOrientation) {
        OnScreenOrientationChanged().Raise(previous, m_ScreenOrientation);
    }
    const Engine::Vector2Int size = Engine::Device::Profile().ScreenSize;
    if (size != m_ScreenResolution) {
        OnScreenResolutionChangedDetailed().Raise(m_ScreenResolution.x, m_ScreenResolution.y, size.x, size.y);
        OnScreenResolutionChanged().Raise();
        m_ScreenResolution = size;
    }
}

void Uninput::ActivateScreenAutoRotate(bool left, bool right, bool up, bool down) {
    Engine::DeviceProfile& device = Engine::Device::Profile();
    device.AutorotateToLandscapeLeft = left;
    device.AutorotateToLandscapeRight = right;
    device.AutorotateToPortrait = up;
    device.AutorotateToPortraitUpsideDown = down;
}

void Uninput::StartScreenshot() {
    if (!m_ExchangePlane) {
        return;
    }
    const Engine::Vector2 screen(Engine::Device::Profile().ScreenSize);
    Engine::Vector3 scale = m_ExchangePlane->GetTransform()->LocalScale();
    scale.x = scale.z * screen.x / screen.y;
    m_ExchangePlane->GetTransform()->SetLocalScale(scale);
}

std::map<std::string, int> Uninput::ComputeMaxTextureSizeByGPU() {
    std::map<std::string, int> sizes;
    const auto add = [&sizes](int size, std::initializer_list<const char*> chips) {
        for (const char* chip : chips) {
            sizes[chip] = size;
        }
    };
    add(1024, {"PowerVR MBX Lite", "PowerVR MBX Lite 3D"});
    add(2048,
        {"PowerVR SGX 535", "PowerVR SGX 543 MP2", "PowerVR SGX 543 MP3", "PowerVR SGX 530", "PowerVR SGX 531",
         "PowerVR SGX 540", "PowerVR SGX 543", "PowerVR SGX 544", "Tegra 2", "Tegra 3", "Tegra 2/3", "Videocore IV"});
    add(4096, {"PowerVR SGX 543 MP4", "PowerVR SGX 554 MP4", "Mali 200", "Mali 300", "Mali 400 MP", "Mali T604",
               "Adreno 200", "Adreno 203", "Adreno 205", "Adreno 220", "Adreno 225", "Adreno 305", "Adreno 320",
               "Adreno 330", "Android PixelFlinger"});
    add(8192, {"GC 400", "GC 600", "GC 800", "GC 1000", "GC 2000", "Immersion.16"});
    return sizes;
}

}  // namespace ZADidaz
