#pragma once

#include <string>
#include <string_view>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/core/text/SystemLanguage.h"

namespace Engine {

/// Servers are told these names and numbers.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    OSXWebPlayer = 3,
    WindowsWebPlayer = 5,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    PS3 = 9,
    XBOX360 = 10,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
    PS4 = 25,
    XboxOne = 27,
    tvOS = 31,
    Switch = 32,
    Stadia = 34,
    GameCoreXboxSeries = 36,
    GameCoreXboxOne = 37,
    PS5 = 38,
    LinuxServer = 43,
    WindowsServer = 44,
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Undecided turns into the user's answer at the first request.
enum class Permission { Undecided, Granted, Denied };

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// Values of DeviceProfile::SleepTimeout.
namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

/// Pixels along each edge that a notch or a system bar covers.
struct ScreenInsets {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
};

/// The device that the program believes it runs on: an Android phone on a home network, unless the "device.*"
/// settings say otherwise. The window keeps the screen's part up to date and obeys the wishes; a test changes anything.
struct DeviceProfile {
    RuntimePlatform Platform = RuntimePlatform::Android;
    bool IsEditor = false;
    bool IsPlaying = true;
    bool IsDebugBuild = false;
    bool IsSplashFinished = true;

    std::string CompanyName = "Quorvel";
    std::string ProductName = "Companion";
    std::string Version = "1.0";
    std::string Identifier = "com.quorvel.companion";

    std::string Name;  // as its owner knows it
    std::string Model = "Companion Phone";
    std::string OperatingSystem = "Android OS 14 / API-34";
    /// When empty, Device::UniqueIdentifier() makes one up and keeps it.
    std::string UniqueIdentifier;
    SystemLanguage Language = SystemLanguage::English;
    int MemoryMegabytes = 0;
    /// Of the graphics device; 0 while the driver does not tell.
    int GraphicsMemoryMegabytes = 0;
    int ProcessorCount = 1;

    NetworkReachability Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    Permission Microphone = Permission::Granted;
    /// What the user answers when asked for the microphone.
    bool GrantsMicrophone = true;

    Vector2Int ScreenSize{1080, 2340};  // pixels
    float Dpi = 420.0f;
    ScreenInsets Insets;
    ScreenOrientation Orientation = ScreenOrientation::Portrait;
    DeviceOrientation PhysicalOrientation = DeviceOrientation::Portrait;

    // The program's wishes.
    bool AutorotateToPortrait = true;
    bool AutorotateToPortraitUpsideDown = false;
    bool AutorotateToLandscapeLeft = false;
    bool AutorotateToLandscapeRight = false;
    int SleepTimeout = Engine::SleepTimeout::SystemSetting;
    int TargetFrameRate = -1;  // -1 leaves it to the platform
    int VSyncCount = 0;
};

/// Main thread only.
namespace Device {

/// Read and write it directly: `Device::Profile().Reachability = NetworkReachability::NotReachable;`.
DeviceProfile& Profile();

/// The enumerator's name, or the number of a platform without one.
std::string PlatformName(RuntimePlatform platform);
std::string PlatformName();
bool IsMobilePlatform();
bool IsConsolePlatform();

/// 32 hexadecimal digits that stay the same for as long as the persistent folder does. Any thread may ask.
std::string UniqueIdentifier();
/// The screen without its insets, in pixels from the lower left corner.
Rect SafeArea();

bool HasMicrophonePermission();
/// Asks the user unless the permission is there already, and answers whether it is now.
bool RequestMicrophonePermission();

}  // namespace Device
}  // namespace Engine
