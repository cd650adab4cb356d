#pragma once

#include "app/edition/EVersion.h"
#include "engine/core/text/SystemLanguage.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz {
class SaveFile;
}

namespace QBGame {

/// The device's own settings: language, sound and vibration, the rating counter, the trailer setting, the chosen
/// edition and the marks of the promotion pop-up. The start-up content carries it; it opens the save "MainSave" when
/// it is made and writes it on pause, on quit and on every scene change. Both editions share it. Before it exists,
/// every getter answers its fallback and every setter does nothing. Main thread only.
class MainSave : public ZADidaz::QBBehaviour {
public:
    static constexpr const char* c_Announcements = "Announcements";
    static constexpr const char* c_Language = "LN";
    static constexpr const char* c_Rate = "RT";
    static constexpr const char* c_CurrentTrailerSettingKey = "CTS";
    static constexpr const char* c_NoSoundKey = "SND";
    static constexpr const char* c_NoVibrationKey = "VB";
    static constexpr const char* c_SelectedVersionKey = "AppVersion";
    static constexpr const char* c_KAVRINPopupHomeKey = "KAVRINPopupHome";
    static constexpr const char* c_KAVRINPopupSettingsKey = "KAVRINPopupSettings";

    static void Describe(Engine::TypeBuilder<MainSave>& type);

    /// Null until the component has been made.
    static ZADidaz::SaveFile* File();

    static Engine::SystemLanguage Language();
    static void SetLanguage(Engine::SystemLanguage language);
    /// The chosen language, else the application's forced one, else the device's.
    static Engine::SystemLanguage SmartLanguage();
    static int Rate();
    static void SetRate(int rate);
    static int CurrentTrailerSetting();
    static void SetCurrentTrailerSetting(int setting);
    static bool NoSound();
    static void SetNoSound(bool noSound);
    static bool NoVibration();
    static void SetNoVibration(bool noVibration);
    /// Count when nothing, or nothing readable, is saved.
    static EVersion AppVersion();
    static void SetAppVersion(EVersion version);
    static bool KAVRINPopupClosedHome();
    static void SetKAVRINPopupClosedHome(bool closed);
    static bool KAVRINPopupClosedSettings();
    static void SetKAVRINPopupClosedSettings(bool closed);

    static void ResetSave();
    /// Writes now when there are changes.
    static void ForceSave();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace QBGame
