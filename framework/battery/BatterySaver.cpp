/*
 * Chooses the device's sync count, frame cap and camera activity from two inputs, the user's
 * battery profile and the setting requested by the current screen. Requests and input events only
 * change the shared process state and set a countdown of frames; Update runs the countdown and
 * then calls ApplyBatteryProfile, which writes to the device. Start has to run first, because it
 * creates the profile holders, loads the saved choice and subscribes to input.
 */
#include "framework/battery/BatterySaver.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/input/Uninput.h"
#include "framework/log/QBLog.h"
#include "framework/saves/SaveFile.h"

namespace ZADidaz::Battery {
namespace {

const Engine::Registered<BatterySaver> c_BatterySaverType;

constexpr size_t c_ProfileCount = static_cast<size_t>(EBatteryProfile::Count);
constexpr size_t c_SettingCount = static_cast<size_t>(EPerfSetting::Count);

// One cell of c_Profiles, whose rows follow EBatteryProfile and columns EPerfSetting. Row Mild,
// column High holds {2, 30, false}: a sync count of 2, a cap of 30 and the cameras left on.
struct ProfileValues {
    int vsync;
    int framerateCap;
    bool noCamera;
};

/// The values of every profile, by setting, as configured at every start.
constexpr std::array<std::array<ProfileValues, c_SettingCount>, c_ProfileCount> c_Profiles = {{
    {{{0, 3, true}, {0, 8, false}, {0, 15, false}, {0, 15, false}, {0, 15, false}}},
    {{{0, 5, true}, {0, 15, false}, {2, 30, false}, {2, 30, false}, {2, 30, false}}},
    {{{1, 60, true}, {1, 60, false}, {1, 60, false}, {1, 60, false}, {1, 60, false}}},
    {{{0, -1, true}, {0, -1, false}, {0, -1, false}, {0, -1, false}, {0, -1, false}}},
    {{{1, 60, true}, {1, 60, false}, {1, 60, false}, {1, 60, false}, {1, 60, false}}},
}};

struct SaverState {
    float inputTime = 2.0f;
    // Seconds left of the boost after input; below zero means that no boost is running.
    float inputTimer = -1.0f;
    // The slots are null until the first Start, so users of a slot check it before reading.
    std::array<std::shared_ptr<BatteryProfile>, c_ProfileCount> profiles;
    EBatteryProfile profile = EBatteryProfile::Typical;
    /// The profile of the last apply, which a change of profile makes apply again.
    std::optional<EBatteryProfile> appliedProfile;
    // The setting last requested, which a boost leaves alone so that it can take effect again
    // afterwards.
    EPerfSetting perfSetting = EPerfSetting::High;
    // The setting last written to the device. Count matches no real setting, so the first apply is
    // not skipped.
    EPerfSetting currentPerfSetting = EPerfSetting::Count;
    // Under each revert key, the setting that was requested before the call that passed the key.
    // Entries are overwritten but not removed.
    std::unordered_map<ReferenceKey, EPerfSetting> lastPerfSetting;
    // Updates left until the next apply; 0 means that none is due.
    int pendingFrames = 0;
    std::shared_ptr<SaveFile> saveFile;
    // The cameras that were enabled when they were last switched off, kept so that the same ones
    // can be switched on again.
    std::vector<Engine::Ref<Engine::Camera>> cameras;
    bool camerasActive = true;
    std::optional<Engine::SubscriptionId> inputSubscription;
};

SaverState& State() {
    return Engine::ProcessState<SaverState>();
}

template <class E>
std::string NameOf(E value) {
    return Engine::EnumTableOf<E>().NameOf(static_cast<int64_t>(value));
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

std::string KeyText(const ReferenceKey& key) {
    return key.IsNull() ? std::string("null") : key.ToString();
}

}  // namespace

void BatterySaver::Describe(Engine::TypeBuilder<BatterySaver>&) {}

void BatterySaver::Start() {
    QBBehaviour::Start();
    SaverState& state = State();
    // Only the first start opens the save. Later starts find it in the process state and keep the
    // profile chosen meanwhile.
    if (!state.saveFile) {
        auto save = MakeQBObject<SaveFile>("Battery", SaveFile::EOutputMode::Json, 0);
        save->AddPatternEntry(c_ProfileTag, static_cast<int>(state.profile), 0);
        save->Initialize();
        // A stored number that names no profile is ignored: the chosen profile stays.
        const Value stored = save->GetValue(c_ProfileTag);
        // The range check comes before the cast because the profile later serves as an array
        // index, where a number such as 7 would throw. Count itself is refused too.
        if (const std::optional<int> number = stored.TryAs<int>();
            number && *number >= 0 && *number < static_cast<int>(EBatteryProfile::Count)) {
            state.profile = static_cast<EBatteryProfile>(*number);
        }
        state.saveFile = std::move(save);
    }
    // Each start makes new holders, so values set earlier through ConfigureBatteryProfile are
    // replaced by the table. The holders must exist before the next loop, since
    // ConfigureBatteryProfile silently skips an empty slot.
    for (size_t profile = 0; profile < c_ProfileCount; ++profile) {
        state.profiles[profile] = ComponentContainer().AddQBComponent<BatteryProfile>(true);
    }
    for (size_t profile = 0; profile < c_ProfileCount; ++profile) {
        for (size_t setting = 0; setting < c_SettingCount; ++setting) {
            const ProfileValues& values = c_Profiles[profile][setting];
            ConfigureBatteryProfile(static_cast<EBatteryProfile>(profile), static_cast<EPerfSetting>(setting),
                                    values.vsync, values.framerateCap, values.noCamera);
        }
    }
    ApplyBatteryProfile();
    // The saver's handler takes the place of the one it set before; others' handlers stay.
    Engine::Event<>& input = Uninput::OnInputEvent();
    if (state.inputSubscription) {
        input.Unsubscribe(*state.inputSubscription);
    }
    state.inputSubscription = input.Subscribe(&BatterySaver::OnInput);
}

void BatterySaver::Update() {
    QBBehaviour::Update();
    SaverState& state = State();
    // When the boost ends, the countdown of 1 is used up further down in this same call. With a
    // time of 2.0 and frames of 0.5 seconds the timer reaches 0.0 on the fourth update, which
    // still counts as boost, and the fifth applies the requested setting.
    if (state.inputTimer >= 0.0f) {
        state.inputTimer -= Engine::Time::Delta();
        if (state.inputTimer < 0.0f) {
            state.pendingFrames = 1;
        }
    }
    if (state.pendingFrames >= 1) {
        --state.pendingFrames;
        if (state.pendingFrames == 0) {
            ApplyBatteryProfile();
        }
    }
}

void BatterySaver::OnInput() {
    SaverState& state = State();
    // Only the first input of a boost needs an apply, which the next Update carries out. Further
    // input merely restarts the timer, as High is already in force.
    if (state.inputTimer < 0.0f) {
        state.pendingFrames = 1;
    }
    state.inputTimer = state.inputTime;
}

void BatterySaver::ApplyBatteryProfile() {
    SaverState& state = State();
    const EPerfSetting setting = state.inputTimer >= 0.0f ? EPerfSetting::High : state.perfSetting;
    // Both parts are compared because the same setting has different values in another profile. An
    // empty appliedProfile equals nothing.
    if (setting == state.currentPerfSetting && state.appliedProfile == state.profile) {
        return;
    }
    const std::shared_ptr<BatteryProfile>& profile = state.profiles.at(static_cast<size_t>(state.profile));
    // Leaving before the two fields below are written lets a later call try again once the holder
    // exists.
    if (!profile) {
        return;
    }
    state.currentPerfSetting = setting;
    state.appliedProfile = state.profile;
    Engine::DeviceProfile& device = Engine::Device::Profile();
    device.VSyncCount = profile->GetVSync(setting);
    device.TargetFrameRate = profile->GetFramerate(setting);
    const bool noCamera = profile->GetNoCamera(setting);
    // The two flags have opposite meanings, so equal values mean a mismatch: the cameras run but
    // should be off, or are off but should run.
    if (noCamera == state.camerasActive) {
        ToggleCameras();
    }
    QBLog::LB(c_Tag, "BatterySaver.ApplyBatteryProfile()", "perfSetting: ", NameOf(setting),
              "fps: ", device.TargetFrameRate, "vSyncCount: ", device.VSyncCount, "noCamera: ", Flag(noCamera));
}

void BatterySaver::ToggleCameras() {
    SaverState& state = State();
    const std::vector<Engine::Ref<Engine::Camera>> enabled = Engine::Camera::AllCameras();
    const bool anyEnabled = !enabled.empty();
    // A mismatch is only logged; the switch goes ahead by the stored flag, not by the number of
    // cameras found.
    if (state.camerasActive != anyEnabled) {
        QBLog::Log("Error", std::string("CameraCount does not match cameras activity - ") + Flag(state.camerasActive) +
                                " - " + std::to_string(enabled.size()));
    }
    // The list is refilled only when the cameras go off, so that switching on brings back the same ones, even when
    // another camera was enabled in between.
    if (state.camerasActive) {
        state.cameras = enabled;
    }
    for (const Engine::Ref<Engine::Camera>& camera : state.cameras) {
        if (camera) {
            // The whole game object is switched, so everything else on it stops and starts with
            // the camera.
            camera->GetGameObject()->SetActive(!state.camerasActive);
        }
    }
    // The flag flips last because the refill and the loop above both need the old value.
    state.camerasActive = !state.camerasActive;
}

void BatterySaver::ConfigureBatteryProfile(EBatteryProfile profile, EPerfSetting setting, int vsync, int framerateCap,
                                           bool noCamera) {
    if (profile == EBatteryProfile::Count || setting == EPerfSetting::Count) {
        return;
    }
    if (const std::shared_ptr<BatteryProfile>& target = State().profiles.at(static_cast<size_t>(profile))) {
        target->SetSetting(setting, vsync, framerateCap, noCamera);
    }
}

void BatterySaver::ConfigureInputTime(float inputTime) {
    State().inputTime = inputTime;
}

void BatterySaver::SetPerfSetting(EPerfSetting setting, const ReferenceKey& revertReference) {
    if (setting == EPerfSetting::Count) {
        QBLog::Log("Error", "BatterySaver.SetPerfSetting() failed - Unhandled EPerfSetting.Count");
        return;
    }
    SaverState& state = State();
    // The key is handled before the duplicate check, so it is known even when nothing changes.
    // From Low, a request for Static with a key keeps Low under it; repeating that call with the
    // same key then keeps Static.
    if (!revertReference.IsNull()) {
        state.lastPerfSetting[revertReference] = state.perfSetting;
    }
    const bool duplicate = setting == state.perfSetting;
    if (!duplicate) {
        state.perfSetting = setting;
        // The second Update from here applies the change, so several requests in a row lead to one
        // apply with the last setting.
        state.pendingFrames = 2;
    }
    QBLog::LB(c_Tag, duplicate ? "BatterySaver.SetPerfSetting() action duplication " : "BatterySaver.SetPerfSetting()",
              " perfSetting: ", NameOf(setting), " reference: ", KeyText(revertReference));
}

void BatterySaver::RevertPerfSetting(const ReferenceKey& revertReference) {
    if (revertReference.IsNull()) {
        QBLog::Log("Error", "BatterySaver.RevertPerfSetting failed - revertReference is null");
        return;
    }
    const auto stored = State().lastPerfSetting.find(revertReference);
    if (stored == State().lastPerfSetting.end()) {
        QBLog::Log(c_Tag, "BatterySaver.RevertPerfSetting() failed - unable to revert '" + KeyText(revertReference) +
                              "', it is unknown!");
        return;
    }
    QBLog::Log(c_Tag, "BatterySaver.RevertPerfSetting() reference: " + KeyText(revertReference));
    // No key is passed on, so this request adds nothing to the map and the iterator stays valid.
    SetPerfSetting(stored->second);
}

EPerfSetting BatterySaver::GetLastPerfSetting(const ReferenceKey& revertReference) {
    if (revertReference.IsNull()) {
        QBLog::Log("Error", "BatterySaver.GetLastPerfSetting fail revertReference is null");
        return EPerfSetting::Count;
    }
    const auto stored = State().lastPerfSetting.find(revertReference);
    if (stored == State().lastPerfSetting.end()) {
        QBLog::Log(c_Tag, "BatterySaver.GetLastPerfSetting fail revertReference unknown");
        return EPerfSetting::Count;
    }
    return stored->second;
}

// Changes what a later revert will request, not the setting in force. Only a key that
// SetPerfSetting has already stored can be changed.
void BatterySaver::OverrideLastPerfSetting(const ReferenceKey& revertReference, EPerfSetting lastSetting) {
    if (revertReference.IsNull()) {
        QBLog::Log("Error", "BatterySaver.OverrideLastPerfSetting fail revertReference is null");
        return;
    }
    const auto stored = State().lastPerfSetting.find(revertReference);
    if (stored == State().lastPerfSetting.end()) {
        QBLog::Log(c_Tag, "BatterySaver.OverrideLastPerfSetting fail revertReference unknown");
        return;
    }
    stored->second = lastSetting;
}

void BatterySaver::SetBatteryProfile(EBatteryProfile profile) {
    if (profile == EBatteryProfile::Count) {
        QBLog::Log("Error", "BatterySaver.SetBatteryProfile() failed - Unhandled EBatteryProfile.Count");
        return;
    }
    SaverState& state = State();
    state.profile = profile;
    // The countdown starts even when the profile is the same; ApplyBatteryProfile then finds
    // nothing to change and returns.
    state.pendingFrames = 2;
    // Before the first start there is no save: the choice becomes its default when it is made.
    if (state.saveFile) {
        state.saveFile->SetValue(c_ProfileTag, static_cast<int>(profile));
        state.saveFile->WriteSave();
    }
    QBLog::LB(c_Tag, "BatterySaver.SetBatteryProfile()", "profile: ", NameOf(profile));
}

EBatteryProfile BatterySaver::GetBatteryProfile() {
    return State().profile;
}

std::shared_ptr<BatteryProfile> BatterySaver::GetBatteryProfile(EBatteryProfile profile) {
    if (profile == EBatteryProfile::Count) {
        return nullptr;
    }
    return State().profiles.at(static_cast<size_t>(profile));
}

// What was requested, whereas GetCurrentPerfSetting tells what was applied. They differ during a
// boost, when High is applied, and while a countdown is running.
EPerfSetting BatterySaver::GetNextPerfSetting() {
    return State().perfSetting;
}

EPerfSetting BatterySaver::GetCurrentPerfSetting() {
    return State().currentPerfSetting;
}

}  // namespace ZADidaz::Battery
