#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/edition/EVersion.h"
#include "engine/core/math/Rect.h"
#include "framework/application/MobileMain.h"
#include "framework/fsm/FSMState.h"

namespace QBGame {

/// The app's application object, on "CoreSystems": one per process, surviving every scene. It configures the logger
/// from the debug components, starts in the edition chooser, brings up the chosen edition, offers the pop-up calls that
/// every screen uses, checks the internet for the splash screen, and shows what escapes a frame in the error pop-up
/// instead of ending the frame loop. Main thread only.
///
/// The pop-ups receive their texts and actions as data messages (QBObject::ReceiveData): one per EPopUpButton key of
/// the edition with the action, then "Info" (info, onExitPopup, variant), "DebugInfo" and "Title" (text); the error
/// pop-up receives "Error" and "DebugError" (text). Texts are optional strings and actions std::function<void()>.
class Main : public ZADidaz::GameGeneric::MobileMain {
public:
    enum class EMarket { Default, Count };

    using Action = std::function<void()>;
    using Text = std::optional<std::string>;

    static void Describe(Engine::TypeBuilder<Main>& type);

    /// Null without an application object that is a Main.
    static Main* Get();

    // Pop-ups.
    static void PopUp(const Text& info, const Text& debugInfo, const Text& title, Action onValidate, Action onRetry,
                      Action onCancel, Action onClose, Action onExitPopup, const Text& popupVariant);
    static void YesNoPopUp(const Text& info, const Text& debugInfo, const Text& title, Action onValidate,
                           Action onCancel, Action onClose, const Text& popupVariant);
    static void ErrorPopUp(const Text& info, const Text& debugInfo, const Text& title, Action onValidate,
                           Action onCancel);
    /// Only the close button.
    static void PopUpInfo(const Text& info, const Text& debugInfo, const Text& title, Action onExitPopup,
                          const Text& popupVariant);
    static void PopUpWatchAd(const Text& info, Action onValidate, Action onCancel, Action onClose, Action onExitPopup,
                             const Text& popupVariant);
    /// Feeds the error pop-up, and always logs the text.
    static void PopUpError(const std::string& errorFriendly, const Text& debugError);

    /// Calls back with false after a connection error (no network, no answer within 5 s), with true otherwise.
    static void CheckInternetConnection(std::function<void(bool)> callback);

    // The edition.
    static EVersion Version();
    /// The switch: stores the choice, fades to black and brings the edition up.
    static void SetAppVersion(EVersion version);
    static Engine::Event<>& OnVersionChange();
    /// Logs "App selected Version is not recognized" and answers none for another value.
    static std::optional<Engine::Edition> ChosenEdition();

    static void EnableLogs();
    static void EnableVersionnedLogs();

    // Properties.
    static ZADidaz::AdvancedFSM::FSMState* TopState();
    EMarket Market() const { return m_Market; }
    static bool IsRuntime();
    /// Width over height, within [1, 2].
    static float ScreenSizeRatio();
    static bool MainMenuInGame();
    static bool UseCanvasScreenSpaceCamera();
    static Engine::Rect SafeArea();
    static bool IsSmartPhone() { return true; }
    bool DisplayDebugInfo() const { return m_DisplayDebugInfo; }
    static bool IsDebug();
    static bool CanCheatGame();
    static bool CanCheatUI();
    static void ActivateDeviceOrientation(bool on);
    static void ClearConsoleLogs() {}
    static void PushAtlasTables() {}
    static void PrepareScene() {}

    /// When the app gains the focus while signed in, reloads the player's save.
    void ReloadPlayfabSave(bool hasFocus);
    void DelayedApplicationStart();
    static void ClearZRManagers();

    /// The pooled message pop-ups of an edition, for tests and the gallery.
    const std::vector<std::shared_ptr<ZADidaz::AdvancedFSM::FSMState>>& PopUps(Engine::Edition edition) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnAwake() override;
    void InitializeLogger() override;
    void CreateManagers(ManagerList& managers) override;
    void InitializeUninput(ManagerList* managers) override;
    void StartApplication() override;
    void SetApplicationDefaultApplicationOptions() override;

private:
    /// A free pooled pop-up of the edition, made and registered when all are in use; null when none can be made.
    ZADidaz::AdvancedFSM::FSMState* GetPopUpState(Engine::Edition edition);
    void RegisterEditionStates(Engine::Edition edition);
    void AddEditionServices(Engine::Edition edition);
    void ShowException(const std::exception& exception);

    EMarket m_Market = EMarket::Default;
    bool m_UseCanvasScreenSpaceCamera = true;
    bool m_MainMenuInGame = true;
    bool m_DisplayDebugInfo = true;
    std::vector<std::shared_ptr<ZADidaz::AdvancedFSM::FSMState>> m_PopUps2024;
    std::vector<std::shared_ptr<ZADidaz::AdvancedFSM::FSMState>> m_PopUps2025;
    bool m_FocusSubscribed = false;
};

}  // namespace QBGame
