#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/text/SystemLanguage.h"
#include "engine/input/KeyCode.h"
#include "framework/fsm/FSM.h"
#include "framework/localization/EMissingTextBehaviour.h"
#include "framework/managers/IManager.h"
#include "framework/managers/QBBehaviourManager.h"

namespace ZADidaz {
class Uninput;
}

namespace ZADidaz::Asset {
class AssetManager;
}

namespace ZADidaz::GameGeneric {

/// Base of the application object, which comes with the start scene and stays for the life of the process. It owns the
/// application's state machine and the per-frame managers, and drives both. A second one, from a scene that is loaded
/// again, destroys itself and tells the first. It catches nothing: an exception leaves the rest of its frame undone.
class MobileMain : public QBBehaviourManager<MobileMain> {
public:
    enum class EOrientationFakerBase { Portrait, Landscape, Count };

    using ManagerList = std::vector<std::shared_ptr<IManager>>;

    static void Describe(Engine::TypeBuilder<MobileMain>& type);

    static Engine::Event<>& OnApplicationQuitCB();
    static Engine::Event<bool>& OnApplicationPauseCB();
    static Engine::Event<bool>& OnApplicationFocusCB();

    /// Null without an application object.
    static Engine::Ref<AdvancedFSM::FSM> Fsm();
    /// Unknown forces none. English without an application object.
    static Engine::SystemLanguage ForcedLanguage();
    static void ClearManagers();
    /// Asks for a picture of this frame in the persistent folder, and returns its file name.
    static std::string CaptureScreenshot();

    Engine::Ref<AdvancedFSM::FSM> ApplicationFsm() const { return m_Application.get(); }
    const std::string& BundleVersion() const;

protected:
    void Awake() final;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    /// The steps of the creation hook, in order.
    virtual std::shared_ptr<AdvancedFSM::FSM> CreateApplicationFSM(const ReferenceKey& reference);
    virtual void OnAwake() {}
    virtual void InitializeLogger();

    /// The steps of the start hook, in order. The asset manager is made but not listed; `managers` may be null.
    virtual void CreateManagers(ManagerList& managers);
    void InitializeAssetManager(ManagerList& managers);
    virtual void InitializeAssetManagerFolders() {}
    virtual void InitializeUninput(ManagerList* managers);
    /// Registers and requests the first state.
    virtual void StartApplication() {}

    virtual void OnReloadScene() {}
    virtual void SetApplicationDefaultApplicationOptions();

    std::shared_ptr<Asset::AssetManager> m_AssetManager;
    std::shared_ptr<Uninput> m_Uninput;
    ManagerList m_Managers;
    std::shared_ptr<AdvancedFSM::FSM> m_Application;

private:
    void Drive(void (IManager::*managerStep)(), void (AdvancedFSM::FSM::*machineStep)());
    std::string TakeScreenshot();
    void ApplyMissingText();

    bool m_UseObjectCounter = false;
    EOrientationFakerBase m_FakeDeviceOrientation = EOrientationFakerBase::Count;  // in the editor only
    EMissingTextBehaviour m_MissingText = EMissingTextBehaviour::KeepEmpty;
    EMissingTextBehaviour m_MissingTextMem = EMissingTextBehaviour::KeepEmpty;  // what Localization was last given
    Engine::SystemLanguage m_ForceLanguage = Engine::SystemLanguage::Unknown;
    std::string m_ScreenshotBaseName;  // also the preference that keeps the index
    Engine::KeyCode m_TakeScreenKey = Engine::KeyCode::F12;
    int m_ScreenshotIdx = 0;
    std::vector<Engine::Ref<Engine::GameObject>> m_ToDeactiveAtStart;
};

}  // namespace ZADidaz::GameGeneric
