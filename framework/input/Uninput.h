#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/device/Device.h"
#include "engine/input/KeyCode.h"
#include "framework/input/DeviceOrientationUpdater.h"
#include "framework/input/GestureTracker.h"
#include "framework/input/TouchTable.h"
#include "framework/managers/QBManager.h"

namespace Engine {
class Camera;
}

namespace ZADidaz {

/// The input manager. Once a frame it turns the fingers, or on a desktop the mouse, into a list of touches, drops those
/// that begin on the UI, recognises gestures, and follows the keys, the acceleration, the orientation and the screen's
/// size. The application object updates it before the state machine. The static members work on the one instance.
/// Main thread only.
class Uninput : public QBManager<Uninput> {
public:
    enum class EFeatureType {
        None = 0,
        KeyboardInput = 1,
        Keyboard = 2,
        Motion = 4,
        Screen = 8,
        Touch = 16,
        Gesture = 64,
        All = 255,
    };

    enum class EKeyboardType {
        Default,
        ASCIICapable,
        NumbersAndPunctuation,
        URL,
        NumberPad,
        PhonePad,
        NamePhonePad,
        EmailAddress,
    };

    using EPhase = ETouchPhase;
    using EGestureStates = GestureTracker::EGestureStates;
    using EFiringGesture = GestureTracker::EFiringGesture;
    using EGestureInfos = GestureTracker::EGestureInfos;
    using Orientation = Engine::DeviceOrientation;
    using Keys = std::vector<Engine::KeyCode>;

    static constexpr Orientation s_DefaultDeviceOrientation = Orientation::LandscapeLeft;
    static constexpr Engine::ScreenOrientation s_DefaultScreenOrientation = Engine::ScreenOrientation::LandscapeLeft;

    /// After every frame with a touch or a change of the wheel.
    static Engine::Event<>& OnInputEvent() { return Shared().InputEvent; }
    /// The changes give the former value first.
    static Engine::Event<int, int>& OnTouchCountChanged() { return Shared().TouchCountChanged; }
    static Engine::Event<Orientation, Orientation>& OnDeviceOrientationChanged() { return Shared().DeviceTurned; }
    static Engine::Event<Orientation, Orientation>& OnDeviceOrientationGUIChanged() { return Shared().GuiTurned; }
    static Engine::Event<Engine::ScreenOrientation, Engine::ScreenOrientation>& OnScreenOrientationChanged() {
        return Shared().ScreenTurned;
    }
    /// Old width and height, new width and height. The first update reports a change from -1 by -1.
    static Engine::Event<int, int, int, int>& OnScreenResolutionChangedDetailed() { return Shared().ResizedDetailed; }
    static Engine::Event<>& OnScreenResolutionChanged() { return Shared().Resized; }
    /// The item and an empty text, in every frame of a device that is no desktop.
    static Engine::Event<const std::string&, const std::string&>& OnKeyboardEnded() { return Shared().KeyboardEnded; }
    /// The data is always null.
    static Engine::Event<EFiringGesture, const Value&>& OnGestureRecognized() { return Shared().GestureRecognized; }

    void Initialize() override;
    /// A second call in one frame does nothing.
    void Update() override;

    static void ActivateFeature(EFeatureType features, bool on);
    /// Whether any of the features is on.
    bool IsEnabled(EFeatureType features) const { return (m_EnableFeatures & static_cast<int>(features)) != 0; }

    // Touches
    /// Only the first TouchCount() entries are current.
    static const TouchTable::Records& Touches() { return Instance()->m_Touches.List; }
    static void SetTouches(const TouchTable::Records& touches) { Instance()->m_Touches.List = touches; }
    static int TouchCount() { return Instance()->m_TouchCount; }
    static void SetTouchCount(int count);
    /// The count before its last change.
    static int LastTouchCount() { return Instance()->m_LastTouchCount; }
    /// By position in Touches(); it lasts until the finger is lifted.
    static void InvalidateTouch(int index) { Instance()->m_Touches.Invalidate(index); }
    static void CancelTouchInvalidation(int index) { Instance()->m_Touches.CancelInvalidation(index); }
    static bool AreTouchesValid();
    static float ContinuousFingerTolerance() { return Instance()->m_Touches.ContinuousFingerTolerance; }
    static void SetContinuousFingerTolerance(float pixels) { Instance()->m_Touches.ContinuousFingerTolerance = pixels; }
    static float BeganFingerTolerance() { return Instance()->m_Touches.BeganFingerTolerance; }
    static void SetBeganFingerTolerance(float pixels) { Instance()->m_Touches.BeganFingerTolerance = pixels; }
    static bool DetectMouseOverUI() { return Instance()->m_DetectMouseOverUI; }
    static void SetDetectMouseOverUI(bool detect) { Instance()->m_DetectMouseOverUI = detect; }
    static bool IsMobilePlatform() { return Engine::Device::IsMobilePlatform() || UseEngineRemote5(); }
    /// Reads fingers on any platform.
    static bool UseEngineRemote5() { return Shared().UseEngineRemote5; }
    static void SetUseEngineRemote5(bool use) { Shared().UseEngineRemote5 = use; }
    static Engine::Vector2 MousePosition() { return Instance()->m_MousePosition; }
    static float Roll() { return Instance()->m_Roll; }

    // Gestures; see GestureTracker
    static EFiringGesture Gesture() { return Instance()->m_Gestures.FiredGesture; }
    static void SetGesture(EFiringGesture gesture) { Instance()->m_Gestures.FiredGesture = gesture; }
    static EGestureInfos GestureInfo() { return Instance()->m_Gestures.GestureInfo; }
    static void SetGestureInfo(EGestureInfos info) { Instance()->m_Gestures.GestureInfo = info; }
    static float LongTouchInfoValue() { return Instance()->m_Gestures.LongTouchInfoValue; }
    static void SetLongTouchInfoValue(float value) { Instance()->m_Gestures.LongTouchInfoValue = value; }
    static float PinchValue() { return Instance()->m_Gestures.PinchValue; }
    static void SetPinchValue(float value) { Instance()->m_Gestures.PinchValue = value; }
    static void ResetContext() { Instance()->m_Gestures.ResetContext(); }
    float MultipleTimeDelay() const { return m_Gestures.MultipleTimeDelay; }
    void SetMultipleTimeDelay(float seconds) { m_Gestures.MultipleTimeDelay = seconds; }
    void FireGesture(EFiringGesture gesture) { m_Gestures.FireGesture(gesture); }
    /// Turns a vector by the screen's orientation.
    Engine::Vector2 TransformWithOrientation(Engine::Vector2 vector) const;

    // Keys
    static const Keys& PressedKeys() { return Instance()->m_PressedKeys; }
    static void SetPressedKeys(Keys keys) { Instance()->m_PressedKeys = std::move(keys); }
    static const Keys& KeysDown() { return Instance()->m_KeysDown; }
    static void SetKeysDown(Keys keys) { Instance()->m_KeysDown = std::move(keys); }
    /// Shows no keyboard: it only names the item for the next OnKeyboardEnded.
    void OpenKeyboard(std::string itemId, std::string_view initialText, EKeyboardType type);
    bool IsKeyboardOpened() const { return false; }

    // Motion. Setting an orientation gives the fallback for the next update.
    static Engine::Vector3 Acceleration() { return Instance()->m_Acceleration; }
    static void SetAcceleration(Engine::Vector3 acceleration) { Instance()->m_Acceleration = acceleration; }
    static Orientation DeviceOrientation() { return Instance()->m_OrientationUpdater.Current(); }
    static void SetDeviceOrientation(Orientation fallback) { Instance()->m_OrientationUpdater.SetFallback(fallback); }
    static Orientation DeviceOrientationGUI() { return Instance()->m_OrientationGUIUpdater.Current(); }
    static void SetDeviceOrientationGUI(Orientation fallback);
    static void EnableDeviceOrientation(Orientation orientation, bool enabled);
    static void EnableDeviceOrientationGUI(Orientation orientation, bool enabled);
    static bool IsDeviceOrientationEnabled(Orientation orientation);
    static bool IsDeviceOrientationGUIEnabled(Orientation orientation);

    // Screen
    static Engine::ScreenOrientation ScreenOri() { return Instance()->m_ScreenOrientation; }
    static void SetScreenOri(Engine::ScreenOrientation orientation) { Instance()->m_ScreenOrientation = orientation; }
    static bool IsLandscape() { return Instance()->m_IsLandscape; }
    static void SetIsLandscape(bool isLandscape) { Instance()->m_IsLandscape = isLandscape; }
    static float ScreenDpi() { return Instance()->m_ScreenDpi; }
    static float DpiScale() { return Instance()->m_DpiScale; }
    static void ActivateScreenAutoRotate(bool left, bool right, bool up, bool down);
    static bool IsFourthGenAppleDevice() { return false; }
    static Engine::Ref<Engine::Camera> CameraToCapture() { return Instance()->m_CameraToCapture; }
    static void SetCameraToCapture(Engine::Ref<Engine::Camera> camera) { Instance()->m_CameraToCapture = camera; }
    static Engine::Ref<Engine::GameObject> ExchangePlane() { return Instance()->m_ExchangePlane; }
    static void SetExchangePlane(Engine::GameObject* plane) { Instance()->m_ExchangePlane = plane; }
    /// Gives the exchange plane the screen's proportions.
    void StartScreenshot();
    /// By the name of the graphics chip.
    static std::map<std::string, int> ComputeMaxTextureSizeByGPU();

protected:
    /// While set, only the gestures are updated, from touches that somebody else supplies.
    bool m_Overridden = false;

private:
    static constexpr float c_ScreenDpiNormalReference = 160.0f;
    static constexpr float c_ScreenDpiLowReference = 125.0f;
    static constexpr float c_FingerToleranceBase = 10.0f;

    /// What outlives an instance.
    struct Statics {
        Engine::Event<> InputEvent;
        Engine::Event<int, int> TouchCountChanged;
        Engine::Event<const std::string&, const std::string&> KeyboardEnded;
        Engine::Event<Orientation, Orientation> DeviceTurned;
        Engine::Event<Orientation, Orientation> GuiTurned;
        Engine::Event<Engine::ScreenOrientation, Engine::ScreenOrientation> ScreenTurned;
        Engine::Event<int, int, int, int> ResizedDetailed;
        Engine::Event<> Resized;
        Engine::Event<EFiringGesture, const Value&> GestureRecognized;
        bool UseEngineRemote5 = false;
    };

    static Statics& Shared();

    void UpdateFeatures();
    void UpdateKeys();
    void UpdateKeyboard();
    void UpdateMotion();
    void ReadScreenOrientation();
    void UpdateScreen();
    void UpdateTouches();
    bool DropUITouch();
    void UpdateGestures();

    int m_EnableFeatures = static_cast<int>(EFeatureType::All);
    int m_LastUpdateFrame = -1;

    TouchTable m_Touches;
    int m_TouchCount = 0;
    int m_LastTouchCount = 0;
    float m_Roll = 0.0f;
    float m_PreviousRoll = 0.0f;
    Engine::Vector2 m_MousePosition{};
    bool m_DetectMouseOverUI = true;
    GestureTracker m_Gestures;

    Keys m_PressedKeys;
    Keys m_KeysDown;
    std::string m_KeyboardItemID;

    Engine::Vector3 m_Acceleration{0.0f, -1.0f, 0.0f};
    DeviceOrientationUpdater m_OrientationUpdater{{Orientation::Unknown}, s_DefaultDeviceOrientation};
    DeviceOrientationUpdater m_OrientationGUIUpdater{{Orientation::Unknown, Orientation::FaceUp, Orientation::FaceDown},
                                                     s_DefaultDeviceOrientation};

    Engine::ScreenOrientation m_ScreenOrientation = s_DefaultScreenOrientation;
    Engine::ScreenOrientation m_LastValidScreenOrientation = s_DefaultScreenOrientation;
    bool m_IsLandscape = true;
    float m_ScreenDpi = c_ScreenDpiLowReference;
    float m_DpiScale = 1.0f;
    Engine::Vector2Int m_ScreenResolution{-1, -1};
    Engine::Ref<Engine::Camera> m_CameraToCapture;
    Engine::Ref<Engine::GameObject> m_ExchangePlane;
};

constexpr Uninput::EFeatureType operator|(Uninput::EFeatureType a, Uninput::EFeatureType b) {
    return static_cast<Uninput::EFeatureType>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace ZADidaz
