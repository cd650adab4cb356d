/*
 * Starts the application object once per process and then runs it frame by frame. Awake creates
 * the state machine and restores the screenshot index; Start initializes the machine, builds the
 * manager list and ends in StartApplication. From then on the three update hooks go through Drive,
 * which steps the managers first and the machine after them. The started flag and the application
 * events sit in ApplicationStatics, apart from the instance, and the screenshot index passes from
 * one run to the next through Preferences.
 */
#include "framework/application/MobileMain.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/time/DateTime.h"
#include "engine/input/Input.h"
#include "engine/platform/ScreenCapture.h"
#include "framework/assets/AssetManager.h"
#include "framework/checks/Validity.h"
#include "framework/input/DeviceOrientationFaker.h"
#include "framework/input/Uninput.h"
#include "framework/localization/Localization.h"
#include "framework/log/QBLog.h"
#include "framework/object/ObjectCounter.h"

namespace ZADidaz::GameGeneric {
namespace {

const Engine::Registered<MobileMain> c_MobileMainType;

// Year, month, day, base name and index: 7 March 2024 with base "Shot" and index 5 gives
// "2024_03_07_Shot_005.png". An index above 999 just takes more digits.
constexpr std::string_view c_ScreenshotFormat = "{0}_{1:02}_{2:02}_{3}_{4:03}.png";

// Kept per process and not in the instance, so that listeners can subscribe without an application
// object and a second instance can tell that it is not the first.
struct ApplicationStatics {
    bool Inited = false;
    Engine::Event<> Quit;
    Engine::Event<bool> Pause;
    Engine::Event<bool> Focus;
};

}  // namespace

void MobileMain::Describe(Engine::TypeBuilder<MobileMain>& type) {
    type.Field("m_UseObjectCounter", &MobileMain::m_UseObjectCounter);
    type.Field("m_FakeDeviceOrientation", &MobileMain::m_FakeDeviceOrientation);
    type.Field("m_MissingText", &MobileMain::m_MissingText);
    type.Field("m_ForceLanguage", &MobileMain::m_ForceLanguage);
    type.Field("m_ScreenshotBaseName", &MobileMain::m_ScreenshotBaseName);
    type.Field("m_TakeScreenKey", &MobileMain::m_TakeScreenKey);
    type.Field("m_ScreenshotIdx", &MobileMain::m_ScreenshotIdx);
    type.Field("m_ToDeactiveAtStart", &MobileMain::m_ToDeactiveAtStart);
}

Engine::Event<>& MobileMain::OnApplicationQuitCB() {
    return Engine::ProcessState<ApplicationStatics>().Quit;
}

Engine::Event<bool>& MobileMain::OnApplicationPauseCB() {
    return Engine::ProcessState<ApplicationStatics>().Pause;
}

Engine::Event<bool>& MobileMain::OnApplicationFocusCB() {
    return Engine::ProcessState<ApplicationStatics>().Focus;
}

Engine::Ref<AdvancedFSM::FSM> MobileMain::Fsm() {
    const Engine::Ref<MobileMain> instance = InstanceIfAny();
    return instance ? instance->ApplicationFsm() : nullptr;
}

Engine::SystemLanguage MobileMain::ForcedLanguage() {
    const Engine::Ref<MobileMain> instance = InstanceIfAny();
    return instance ? instance->m_ForceLanguage : Engine::SystemLanguage::English;
}

// Empties the managers but keeps them in the list, so they are still stepped on the next frame.
void MobileMain::ClearManagers() {
    for (const auto& manager : Instance()->m_Managers) {
        manager->Clear();
    }
}

std::string MobileMain::CaptureScreenshot() {
    return Instance()->TakeScreenshot();
}

const std::string& MobileMain::BundleVersion() const {
    return Engine::Device::Profile().Version;
}

// A duplicate returns before the base class's creation hook and before it makes a state machine,
// so it never takes over from the first instance.
void MobileMain::Awake() {
    // Reads the old flag and sets it in one step: the first instance gets false and goes on, and
    // each later one gets true.
    if (std::exchange(Engine::ProcessState<ApplicationStatics>().Inited, true)) {
        // Destroyed at once and not at the end of the frame, so the duplicate is already gone when
        // OnReloadScene runs on the first. Nothing after this may touch members of this object.
        Engine::DestroyImmediate(GetGameObject());
        if (const Engine::Ref<MobileMain> first = InstanceIfAny()) {
            first->OnReloadScene();
        }
        return;
    }
    ObjectCounter::SetActive(m_UseObjectCounter);
    m_Application = CreateApplicationFSM("Application");
    for (const Engine::Ref<Engine::GameObject>& object : m_ToDeactiveAtStart) {
        if (object) {
            object->SetActive(false);
        }
    }
    QBBehaviourManager::Awake();
    // Marked once it is under "CoreSystems", so that the whole root outlives the scenes with it.
    Engine::DontDestroyOnLoad(GetGameObject());
    // The stored index wins; the configured one only serves as the default when the preference has
    // not been written yet.
    m_ScreenshotIdx = Engine::Preferences::GetInt(m_ScreenshotBaseName, m_ScreenshotIdx);
    OnAwake();
    InitializeLogger();
}

// The machine is initialized before the managers are made, and StartApplication comes last so that
// the first state finds both in place.
void MobileMain::Start() {
    QBBehaviourManager::Start();
    m_Application->SetName("Application");
    m_Application->Initialize();
    ApplyMissingText();
    // Built in a local list and moved in when complete. While CreateManagers runs, m_Managers does
    // not hold the new managers yet, so an override must use the list it is given.
    ManagerList managers;
    CreateManagers(managers);
    m_Managers = std::move(managers);
    StartApplication();
}

void MobileMain::Update() {
    QBBehaviourManager::Update();
    // In the editor the setting can change while the application runs, so it is compared again on
    // each frame; elsewhere the value applied in Start stays.
    if (Engine::Device::Profile().IsEditor) {
        ApplyMissingText();
    }
    if (m_TakeScreenKey != Engine::KeyCode::None && Engine::Input::GetKeyDown(m_TakeScreenKey)) {
        TakeScreenshot();
    }
    Drive(&IManager::Update, &AdvancedFSM::FSM::Update);
}

void MobileMain::FixedUpdate() {
    QBBehaviourManager::FixedUpdate();
    Drive(&IManager::FixedUpdate, &AdvancedFSM::FSM::FixedUpdate);
}

void MobileMain::LateUpdate() {
    QBBehaviourManager::LateUpdate();
    Drive(&IManager::LateUpdate, &AdvancedFSM::FSM::LateUpdate);
}

// Takes the step as a pair of member pointers, so that the three update hooks share one order. An
// inactive machine is skipped while the managers still run. A manager's step must not add to or
// remove from m_Managers, because that would invalidate the iterators of this loop.
void MobileMain::Drive(void (IManager::*managerStep)(), void (AdvancedFSM::FSM::*machineStep)()) {
    for (const auto& manager : m_Managers) {
        ((*manager).*managerStep)();
    }
    if (m_Application->QBActive()) {
        ((*m_Application).*machineStep)();
    }
}

void MobileMain::OnApplicationQuit() {
    OnApplicationQuitCB().Raise();
}

void MobileMain::OnApplicationPause(bool paused) {
    OnApplicationPauseCB().Raise(paused);
}

void MobileMain::OnApplicationFocus(bool focused) {
    OnApplicationFocusCB().Raise(focused);
}

std::shared_ptr<AdvancedFSM::FSM> MobileMain::CreateApplicationFSM(const ReferenceKey& reference) {
    return MakeQBObject<AdvancedFSM::FSM>(reference);
}

void MobileMain::SetApplicationDefaultApplicationOptions() {
    m_Application->SetDefaultLogical(AdvancedFSM::FSM::ELogical::Simple);
}

void MobileMain::InitializeLogger() {
    for (const char* type : {"Error", "Warning", "Debug", "Game", "Save"}) {
        QBLog::EnableLogType(type, true);
    }
}

void MobileMain::CreateManagers(ManagerList& managers) {
    InitializeAssetManager(managers);
    InitializeUninput(&managers);
}

void MobileMain::InitializeAssetManager(ManagerList& /*managers*/) {
    m_AssetManager = Asset::AssetManager::Instance();
    if (EngineExtensions::IsValid(m_AssetManager, "AssetManager")) {
        InitializeAssetManagerFolders();
    }
}

// Without a list Uninput is still created and kept in m_Uninput, but Drive does not step it.
void MobileMain::InitializeUninput(ManagerList* managers) {
    m_Uninput = Uninput::Instance();
    if (!EngineExtensions::IsValid(m_Uninput, "Uninput")) {
        return;
    }
    if (managers) {
        managers->push_back(m_Uninput);
    }
    // Count stands for no faking. Portrait adds the faker with landscape set to false, and
    // Landscape adds it with true.
    if (Engine::Device::Profile().IsEditor && m_FakeDeviceOrientation != EOrientationFakerBase::Count) {
        const auto faker = m_Uninput->AddQBComponent<DeviceOrientationFaker>();
        faker->SetDefaultIsLandscape(m_FakeDeviceOrientation == EOrientationFakerBase::Landscape);
    }
}

// Calls Localization only when the setting differs from the last one applied. Both fields start at
// KeepEmpty, so that setting causes no call at the start.
void MobileMain::ApplyMissingText() {
    if (m_MissingText != m_MissingTextMem) {
        Localization::SetMissingCase(m_MissingText);
        m_MissingTextMem = m_MissingText;
    }
}

// The file takes the current index and the preference stores the following one: with index 7 the
// name ends in "_007.png" and 8 is saved. The next run therefore goes on at 8, and a new day does
// not restart the count.
std::string MobileMain::TakeScreenshot() {
    const std::string& baseName =
        m_ScreenshotBaseName.empty() ? Engine::Device::Profile().ProductName : m_ScreenshotBaseName;
    const Engine::DateTime today = Engine::DateTime::Now();
    std::string fileName =
        fmt::format(c_ScreenshotFormat, today.Year(), today.Month(), today.Day(), baseName, m_ScreenshotIdx++);
    Engine::ScreenCapture::CaptureScreenshot(fileName);
    Engine::Preferences::SetInt(m_ScreenshotBaseName, m_ScreenshotIdx);
    return fileName;
}

}  // namespace ZADidaz::GameGeneric
