#include "engine/core/device/Device.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "engine/core/crypto/Guid.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/text/Encoding.h"
#include "engine/core/text/Strings.h"

namespace Engine::Device {
namespace {

const Setting<std::string> c_DevicePlatform{"device.platform", "Android", "Platform that the device reports"};
const Setting<bool> c_DeviceIsEditor{"device.editor", false, "Behave as inside an editor"};
const Setting<std::string> c_DeviceName{"device.name", "My phone", "Name under which the console shows the device"};
const Setting<std::string> c_DeviceId{"device.id", "", "Identity of the device; by default made up and kept"};
const Setting<std::string> c_DeviceLanguage{"device.language", "English", "Language of the device, such as French"};
const Setting<std::string> c_DeviceNetwork{
    "device.network", "ReachableViaLocalAreaNetwork",
    "Network: ReachableViaLocalAreaNetwork (Wi-Fi), ReachableViaCarrierDataNetwork or NotReachable"};
const Setting<std::string> c_DeviceMicrophone{"device.microphone", "Granted",
                                              "Microphone permission: Granted, Denied, or Undecided until asked"};

template <typename Enum>
void ApplyEnumSetting(const Setting<std::string>& setting, Enum& value) {
    if (const std::optional<Enum> chosen = ParseEnum<Enum>(setting.Get(), true)) {
        value = *chosen;
    } else {
        Log::Error(fmt::format("\"{}\" does not suit {}; using {}", setting.Get(), setting.Name(), EnumName(value)));
    }
}

struct DeviceState {
    DeviceProfile profile;
    // The push service's thread asks for the identity too: two threads that made one each at a first start would
    // sign in with one and keep the other.
    std::mutex identityLock;

    DeviceState() {
        ApplyEnumSetting(c_DevicePlatform, profile.Platform);
        ApplyEnumSetting(c_DeviceLanguage, profile.Language);
        ApplyEnumSetting(c_DeviceNetwork, profile.Reachability);
        ApplyEnumSetting(c_DeviceMicrophone, profile.Microphone);
        profile.GrantsMicrophone = profile.Microphone != Permission::Denied;
        profile.IsEditor = c_DeviceIsEditor.Get();
        profile.Name = c_DeviceName.Get();
        profile.UniqueIdentifier = c_DeviceId.Get();
        profile.MemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024));
        profile.ProcessorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }
};

/// Far past the digits of an identity, in any encoding that an editor may have saved them in.
constexpr std::size_t c_LargestIdentityFile = 4096;

std::string LoadOrMakeIdentifier() {
    const std::filesystem::path file = DataFolders::Persistent() / "DeviceId";
    const Files::OwnFile read = Files::ReadOwnFile(file, c_LargestIdentityFile);
    // An editor may have put a byte order mark in front of the digits.
    if (read.Text) {
        if (const auto kept = Guid::Parse(Strings::Trim(Encoding::DecodeDetected(ToBytes(*read.Text))))) {
            return kept->ToDigits();
        }
    }
    std::string made = Guid::New().ToDigits();
    if (read.Fault != Files::ReadFault::Missing) {
        // The backend knows the player by this identity: a person may yet put the old one back.
        const std::optional<std::filesystem::path> copy = Files::KeepDamagedCopy(file);
        if (!copy && Files::IsTaken(file)) {
            Log::Error(
                fmt::format("The device's identity in {} cannot be read, nor moved aside, and is left as it is; "
                            "a new one serves until the app is closed",
                            file.string()));
            return made;
        }
        Log::Error(fmt::format("The device's identity in {} cannot be read and is replaced by a new one; {}",
                               file.string(),
                               copy ? "the old file was kept as " + copy->string() : "no copy was kept"));
    }
    if (const std::error_code error = Files::WriteAtomically(file, made)) {
        Log::Error(fmt::format("The device's identity cannot be kept in {}: {}", file.string(), error.message()));
    }
    return made;
}

}  // namespace

DeviceProfile& Profile() {
    return ProcessState<DeviceState>().profile;
}

std::string PlatformName(RuntimePlatform platform) {
    return EnumName(platform);
}

std::string PlatformName() {
    return PlatformName(Profile().Platform);
}

bool IsMobilePlatform() {
    return Profile().Platform == RuntimePlatform::Android || Profile().Platform == RuntimePlatform::IPhonePlayer;
}

bool IsConsolePlatform() {
    using enum RuntimePlatform;
    constexpr RuntimePlatform c_Consoles[] = {PS3,   PS4, PS5, XBOX360, XboxOne, GameCoreXboxOne, GameCoreXboxSeries,
                                              Switch};
    return std::ranges::count(c_Consoles, Profile().Platform) != 0;
}

std::string UniqueIdentifier() {
    const std::lock_guard lock(ProcessState<DeviceState>().identityLock);
    if (Profile().UniqueIdentifier.empty()) {
        Profile().UniqueIdentifier = LoadOrMakeIdentifier();
    }
    return Profile().UniqueIdentifier;
}

Rect SafeArea() {
    const Vector2 size(Profile().ScreenSize);
    const ScreenInsets& insets = Profile().Insets;
    return Rect::MinMax(insets.Left, insets.Bottom, size.x - insets.Right, size.y - insets.Top);
}

bool HasMicrophonePermission() {
    return Profile().Microphone == Permission::Granted;
}

bool RequestMicrophonePermission() {
    if (!HasMicrophonePermission()) {
        Profile().Microphone = Profile().GrantsMicrophone ? Permission::Granted : Permission::Denied;
    }
    return HasMicrophonePermission();
}

}  // namespace Engine::Device
