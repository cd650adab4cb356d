/*
 * Keeps the device settings as key and value pairs in one save file per process. Awake declares a
 * default for each key, initialises the file and puts it in a process-wide slot, which the static
 * getters and setters look up on each call. The setters change the values of that file object, and
 * ForceSave writes them out on pause, quit and scene changes. Enums are stored by name and flags
 * as 0 or 1, so renaming an enum value makes its stored name unreadable.
 */
#include "app/save/MainSave.h"

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/scene/Scenes.h"
#include "framework/application/MobileMain.h"
#include "framework/log/QBLog.h"
#include "framework/saves/SaveFile.h"

namespace QBGame {
namespace {

const Engine::Registered<MainSave> c_MainSaveType("QBGame.MainSave");

struct MainSaveStatics {
    std::shared_ptr<ZADidaz::SaveFile> file;
};

// The slot outlives the component: OnDestroy leaves the file in it, so the settings can still be
// read and set afterwards.
std::shared_ptr<ZADidaz::SaveFile>& SaveFileSlot() {
    return Engine::ProcessState<MainSaveStatics>().file;
}

/// A stored value that is not an integer, such as the boolean defaults, counts as 0.
int ReadInt(const char* key, int fallback) {
    // The fallback answers only for a missing file. With a file, an unset key yields its pattern
    // default instead.
    ZADidaz::SaveFile* file = MainSave::File();
    if (!file) {
        return fallback;
    }
    const ZADidaz::Value value = file->GetValue(key);
    return value.ValueOr<int>(0);
}

void WriteInt(const char* key, int value) {
    if (ZADidaz::SaveFile* file = MainSave::File()) {
        file->SetValue(key, value);
    }
}

void WriteText(const char* key, const std::string& value) {
    if (ZADidaz::SaveFile* file = MainSave::File()) {
        file->SetValue(key, value);
    }
}

}  // namespace

void MainSave::Describe(Engine::TypeBuilder<MainSave>& /*type*/) {}

ZADidaz::SaveFile* MainSave::File() {
    return SaveFileSlot().get();
}

void MainSave::Awake() {
    QBBehaviour::Awake();
    auto file = ZADidaz::MakeQBObject<ZADidaz::SaveFile>("MainSave", ZADidaz::SaveFile::EOutputMode::Json, 1);
    // A key stored under another revision takes its default.
    file->SetUpgradeKey(
        [](const ZADidaz::Value&, int, const ZADidaz::Value&, int, const ZADidaz::Value& pattern) { return pattern; });
    // A new key needs its entry here, ahead of Initialize, with a default that its getter can
    // read.
    file->AddPatternEntry(c_Announcements, 0, 0);
    file->AddPatternEntry(c_Language, std::string("Unknown"), 0);
    file->AddPatternEntry(c_Rate, 0, 0);
    file->AddPatternEntry(c_CurrentTrailerSettingKey, -1, 0);
    file->AddPatternEntry(c_NoSoundKey, false, 0);
    file->AddPatternEntry(c_NoVibrationKey, false, 0);
    file->AddPatternEntry(c_SelectedVersionKey, std::string(), 0);
    file->AddPatternEntry(c_KAVRINPopupHomeKey, 0, 0);
    file->AddPatternEntry(c_KAVRINPopupSettingsKey, 0, 0);
    file->Initialize();
    // Published only once initialised, so File() does not hand out a save that still lacks its
    // entries. The local pointer is empty from here on.
    SaveFileSlot() = std::move(file);
    SetEnabled(false);
    Engine::Scenes::OnActiveChanged().Subscribe(this, [](Engine::Scene*, Engine::Scene*) { ForceSave(); });
}

void MainSave::OnDestroy() {
    Engine::Scenes::OnActiveChanged().UnsubscribeAll(this);
    QBBehaviour::OnDestroy();
}

// The argument is ignored, so coming back from a pause writes too when something has changed.
void MainSave::OnApplicationPause(bool /*paused*/) {
    ForceSave();
}

void MainSave::OnApplicationQuit() {
    ForceSave();
}

void MainSave::ForceSave() {
    if (ZADidaz::SaveFile* file = File(); file && file->IsDirty()) {
        file->WriteSave();
    }
}

void MainSave::ResetSave() {
    if (ZADidaz::SaveFile* file = File()) {
        file->ResetSave();
    }
}

// Text that matches no enum name is logged and counts as Unknown, which sends SmartLanguage on to
// its next source.
Engine::SystemLanguage MainSave::Language() {
    ZADidaz::SaveFile* file = File();
    if (!file) {
        return Engine::SystemLanguage::Unknown;
    }
    const std::string stored = file->GetValue<std::string>(c_Language);
    if (const auto language = Engine::ParseEnum<Engine::SystemLanguage>(stored)) {
        return *language;
    }
    ZADidaz::QBLog::LogRed("Error", "MainSave.Language failed parsing: ('" + stored + "') to a SystemLanguage");
    return Engine::SystemLanguage::Unknown;
}

void MainSave::SetLanguage(Engine::SystemLanguage language) {
    WriteText(c_Language, Engine::EnumName(language));
}

// Unknown means no choice at the first two steps. With nothing chosen and French forced the answer
// is French; with neither, the device's language is returned as it is.
Engine::SystemLanguage MainSave::SmartLanguage() {
    if (const Engine::SystemLanguage chosen = Language(); chosen != Engine::SystemLanguage::Unknown) {
        return chosen;
    }
    if (const Engine::SystemLanguage forced = ZADidaz::GameGeneric::MobileMain::ForcedLanguage();
        forced != Engine::SystemLanguage::Unknown) {
        return forced;
    }
    return Engine::Device::Profile().Language;
}

// -1 tells that there is no save file yet; with one, a rate that was never set reads as the
// pattern's 0.
int MainSave::Rate() {
    return ReadInt(c_Rate, -1);
}

void MainSave::SetRate(int rate) {
    WriteInt(c_Rate, rate);
}

int MainSave::CurrentTrailerSetting() {
    return ReadInt(c_CurrentTrailerSettingKey, -1);
}

void MainSave::SetCurrentTrailerSetting(int setting) {
    WriteInt(c_CurrentTrailerSettingKey, setting);
}

// SetNoSound(true) stores 1, and 1 > 0 reads back as true; the boolean default reads as 0, so
// sound starts on.
bool MainSave::NoSound() {
    return ReadInt(c_NoSoundKey, 0) > 0;
}

void MainSave::SetNoSound(bool noSound) {
    WriteInt(c_NoSoundKey, noSound ? 1 : 0);
}

bool MainSave::NoVibration() {
    return ReadInt(c_NoVibrationKey, 0) > 0;
}

void MainSave::SetNoVibration(bool noVibration) {
    WriteInt(c_NoVibrationKey, noVibration ? 1 : 0);
}

// Count doubles as the answer for no file and for an unreadable name. Unlike Language, this logs
// nothing.
EVersion MainSave::AppVersion() {
    ZADidaz::SaveFile* file = File();
    if (!file) {
        return EVersion::Count;
    }
    const auto version = Engine::ParseEnum<EVersion>(file->GetValue<std::string>(c_SelectedVersionKey));
    return version.value_or(EVersion::Count);
}

void MainSave::SetAppVersion(EVersion version) {
    WriteText(c_SelectedVersionKey, Engine::EnumName(version));
}

bool MainSave::KAVRINPopupClosedHome() {
    return ReadInt(c_KAVRINPopupHomeKey, 0) > 0;
}

void MainSave::SetKAVRINPopupClosedHome(bool closed) {
    WriteInt(c_KAVRINPopupHomeKey, closed ? 1 : 0);
}

bool MainSave::KAVRINPopupClosedSettings() {
    return ReadInt(c_KAVRINPopupSettingsKey, 0) > 0;
}

void MainSave::SetKAVRINPopupClosedSettings(bool closed) {
    WriteInt(c_KAVRINPopupSettingsKey, closed ? 1 : 0);
}

}  // namespace QBGame
