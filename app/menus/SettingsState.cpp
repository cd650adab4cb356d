/*
 * Drives a pop-up whose prefab is loaded on entry and unloaded on exit, so its switches are found
 * again and set from the save at each load. A toggle writes to the save at once, while the buttons
 * close the pop-up, open a legal page or, after a confirmation, reset the progression. The reset
 * leaves the level to load in an exchange value and then reloads the current state.
 */
#include "app/menus/SettingsState.h"

#include "app/game/GameAppState.h"
#include "app/game/StateRegistry.h"
#include "app/main/Main.h"
#include "app/save/MainSave.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/template/sound/AudioManager.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/core/storage/Settings.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/scene/Finder.h"

namespace QBGame {
namespace {

const StateRegistration c_SettingsStateRegistration(EAppState::Settings,
                                                    [] { return ZADidaz::MakeQBObject<SettingsState>(); });

bool PopUpNameHas(const std::string& name, std::string_view text) {
    return name.find(text) != std::string::npos;
}

const Engine::Setting<std::string> c_LegalHost{"legal.host", "https://127.0.0.1:47443",
                                               "Web host of the privacy policy and the terms of use"};

// The path is appended to the configured host as it is, so it must bring its own leading slash.
void OpenLegalPage(std::string_view path) {
    Engine::Desktop::OpenUrl(c_LegalHost.Get() + std::string(path));
}

}  // namespace

SettingsState::SettingsState() : MenuState(EAppState::Settings) {
    m_SortingLayer = ECanvasSortingLayer::SettingsUI;
}

void SettingsState::Enter() {
    LoadPrefab();
    MenuState::Enter();
}

// The base state exits while the prefab still exists; the unload comes last.
void SettingsState::Exit() {
    MenuState::Exit();
    UnloadPrefab();
}

void SettingsState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    ZADidaz::Finder::FindComponent(m_SoundToggle, m_GuiPrefab.Get(), "SoundToggle");
    ZADidaz::Finder::FindComponent(m_VibrateToggle, m_GuiPrefab.Get(), "VibrateToggle");
    SetSoundFromSave();
    SetVibrateFromSave();
}

// The save holds the negative, so a stored true shows the switch off. Setting it without a
// notification keeps this refresh from writing the save again through OnUIToggle.
void SettingsState::SetSoundFromSave() {
    if (m_SoundToggle) {
        m_SoundToggle->SetIsOnWithoutNotify(!MainSave::NoSound());
    }
}

void SettingsState::SetVibrateFromSave() {
    if (m_VibrateToggle) {
        m_VibrateToggle->SetIsOnWithoutNotify(!MainSave::NoVibration());
    }
}

bool SettingsState::OnUIToggle(Engine::Toggle& toggle, bool isOn) {
    if (MenuState::OnUIToggle(toggle, isOn)) {
        return true;
    }
    const std::string& name = toggle.GetGameObject()->Name();
    if (PopUpNameHas(name, "Sound")) {
        // The save is written before the audio manager is told to check it.
        MainSave::SetNoSound(!isOn);
        Sound::AudioManager::CheckNoSoundSave();
        return true;
    }
    if (PopUpNameHas(name, "Vibrate")) {
        MainSave::SetNoVibration(!isOn);
        return true;
    }
    return false;
}

bool SettingsState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    // Both buttons only close: the toggles have already saved their values, so nothing is left to
    // apply or undo.
    if (PopUpNameHas(name, "Validate") || PopUpNameHas(name, "Close")) {
        CloseWithAnim(nullptr);
        return true;
    }
    if (PopUpNameHas(name, "ResetSave")) {
        Main::YesNoPopUp(
            LocalizationWrapper::GetLocalizedText("ResetSave"), std::nullopt,
            LocalizationWrapper::GetLocalizedText("ResetProgression"), [this] { ResetSave(); }, [] {}, nullptr,
            std::nullopt);
        return true;
    }
    if (PopUpNameHas(name, "PrivacyPolicy")) {
        OpenLegalPage("/cgu/qbgame_privacy_policy.html");
        return true;
    }
    if (PopUpNameHas(name, "TermsOfUse")) {
        OpenLegalPage("/cgu/qbgame_terms_and_conditions.html");
        return true;
    }
    return false;
}

void SettingsState::ResetSave() {
    // The 2025 line clears no save: it only reloads the menu map with no level to load.
    if (GetEdition() != Engine::Edition::ZR2024) {
        WriteValue(Key(EStateExchange::LevelToLoad), -1);
        GameAppState::ReloadCurrentState(GetEdition(), nullptr);
        return;
    }
    // Must come before the CurrentLevel calls below, which are meant to read the progression as it
    // stands after the reset.
    ZR2024::ProgressionSave::ResetSave();
    // Read once and captured by value, so the callback follows the same case as the exchange value
    // even if the reload changes the answer.
    const bool inGame = Main::MainMenuInGame();
    // If the reset save reports level 1, the exchange value is 1 when inGame is true. Otherwise it
    // is -1, for no level, and the callback gives the 1 to the level sheet instead.
    WriteValue(Key(EStateExchange::LevelToLoad), inGame ? ZR2024::ProgressionSave::CurrentLevel() : -1);
    GameAppState::ReloadCurrentState(GetEdition(), [inGame] {
        if (!inGame) {
            LevelDesignRSD::SetCurrentLevel(ZR2024::ProgressionSave::CurrentLevel(), false);
        }
    });
}

}  // namespace QBGame
