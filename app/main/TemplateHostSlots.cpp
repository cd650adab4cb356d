/*
 * Fills the callable slots of the single TemplateHost with lambdas, so that template code can
 * reach saves, levels, sheets, sound switches and analytics without naming the classes behind
 * them. The lambdas capture nothing and look their answer up when called, so a slot reflects the
 * state of that moment and not of the time of connecting. Enums cross the border as plain ints,
 * and rows as small template structs or arrays. One link runs the other way: a change of the
 * current level is raised again as the host's own event.
 */
#include "app/main/TemplateHostSlots.h"

#include "app/debug/DC_Editor.h"
#include "app/debug/QBSetup_Context.h"
#include "app/game/GameAppState.h"
#include "app/main/Main.h"
#include "app/save/MainSave.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/sheets/GamepadRSD.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/sheets/SettingsRSD.h"
#include "app/sheets/SoundVolumeRSD.h"
#include "app/sheets/TimeRSD.h"
#include "app/template/host/TemplateHost.h"
#include "app/ui/BlackFader.h"
#include "app/ui/CanvasUtility.h"
#include "framework/fsm/FSM.h"
#include "framework/fsm/FSMState.h"
#include "online/analytics/QBAnalytics.h"

namespace QBGame {

// Most steps here are plain assignments that replace what the slot held; the level event further
// down is a subscription, and it is the step that ties this function to a single call.
void ConnectTemplateHost() {
    TemplateHost& host = TemplateHost::Get();
    host.MainMenuInGame = [] { return Main::MainMenuInGame(); };
    host.CanCheatGame = [] { return Main::CanCheatGame(); };
    host.SkipMusic = [] { return DC_Editor::SkipMusic(); };
    host.SkipAmbience = [] { return DC_Editor::SkipAmbience(); };
    host.NoSound = [] { return MainSave::NoSound(); };
    host.ProgressionCurrentLevel = [] { return ZR2024::ProgressionSave::CurrentLevel(); };
    host.ReadCollectableInventory = [] { return ZR2024::ProgressionSave::CollectableInventory(); };
    host.WriteCollectableInventory = [](const std::string& text) {
        ZR2024::ProgressionSave::SetCollectableInventory(text);
    };
    host.IsFading = [] { return BlackFader::IsFading(); };
    host.ReloadThroughGameState = [](Engine::Edition edition) { return GameAppState::ReloadThroughGameState(edition); };
    // The fallback is -1, which a caller must tell apart from a real level index.
    host.LevelToLoad = [](Engine::Edition edition) {
        return ZADidaz::AdvancedFSM::FSMState::ReadValue<int>(AppKey(EStateExchange::LevelToLoad, edition), -1, true);
    };
    // A context that already exists keeps its level context; the value passed here counts only
    // when there was none.
    host.SetLevelContextIfMissing = [](int context) {
        if (!QBSetup_Context::InstanceIfAny()) {
            QBSetup_Context::Instance()->SetLevelContext(static_cast<ELevelContext>(context));
        }
    };
    // The edition argument is ignored: the index goes to the one current level of the level sheet.
    host.SetCurrentLevel = [](Engine::Edition, int index, bool loop) { LevelDesignRSD::SetCurrentLevel(index, loop); };
    // Answers none while no level is current, and otherwise copies the name and camera out, so the
    // caller holds no row. The edition is ignored here too.
    host.CurrentLevel = [](Engine::Edition) -> std::optional<TemplateLevel> {
        const std::shared_ptr<LevelDesignRSD> level = LevelDesignRSD::CurrentLevel();
        if (!level) {
            return std::nullopt;
        }
        return TemplateLevel{level->Name, static_cast<int>(level->Camera)};
    };
    // The template follows the current level through its own event, in the edition of the level's screen.
    LevelDesignRSD::OnSetCurrentLevel().Subscribe(
        nullptr, [] { TemplateHost::Get().OnSetCurrentLevel.Raise(Engine::ActiveEdition()); });
    // Without a settings sheet the answer is false.
    host.ReloadSceneAfterPull = [] {
        const std::shared_ptr<SettingsRSD> settings = SettingsRSD::Instance();
        return settings && settings->ReloadScene;
    };
    // The order is first, second, third star. A missing sheet gives three zeros, not an empty
    // answer, so callers can't tell it from ratios of 0.
    host.StarRatios = [] {
        const std::shared_ptr<SettingsRSD> settings = SettingsRSD::Instance();
        if (!settings) {
            return std::array<float, 3>{};
        }
        return std::array<float, 3>{settings->WinFirstStarRatio, settings->WinSecondStarRatio,
                                    settings->WinThirdStarRatio};
    };
    host.TimeSmoothValue = [] {
        const std::shared_ptr<TimeRSD> times = TimeRSD::Instance();
        return times ? times->SmoothValue : 0.0f;
    };
    host.SoundVolumeCoef = [](std::string_view name) { return SoundVolumeRSD::GetVolumeCoef(std::string(name)); };
    // A type without a row gives none, which differs from a row whose bindings are blank.
    host.GamepadBindings = [](int type) -> std::optional<TemplateGamepadBindings> {
        const std::shared_ptr<GamepadRSD> row = GamepadRSD::GetGamepad(static_cast<EGamepadType>(type));
        if (!row) {
            return std::nullopt;
        }
        // In the template's button order: the four directions, A, B, X, Y, Start, Select, L, R.
        return TemplateGamepadBindings{{row->Button_Left, row->Button_Right, row->Button_Up, row->Button_Down,
                                        row->Button_A, row->Button_B, row->Button_X, row->Button_Y, row->Button_Start,
                                        row->Button_Select, row->Button_L, row->Button_R}};
    };
    // Names must match exactly, case included: "LevelStart" is sent, while "levelstart" falls
    // through the chain and sends nothing. The edition is the one active when the event arrives.
    host.LevelEvent = [](std::string_view event, std::string_view level, std::string_view mode) {
        using Services::QBAnalytics;
        const Engine::Edition edition = Engine::ActiveEdition();
        if (event == "LevelStart") {
            QBAnalytics::LevelStart(level, mode, edition);
        } else if (event == "LevelComplete") {
            QBAnalytics::LevelComplete(level, mode, edition);
        } else if (event == "LevelFail") {
            QBAnalytics::LevelFail(level, mode, edition);
        } else if (event == "LevelQuit") {
            QBAnalytics::LevelQuit(level, mode, edition);
        }
    };
    // The layer must be the numeric value of an ECanvasSortingLayer, as the cast checks no range.
    host.SetSortingOrder = [](Engine::GameObject* root, int layer, int order) {
        CanvasUtility::SetSortingOrder(root, static_cast<ECanvasSortingLayer>(layer), order);
    };
}

}  // namespace QBGame
