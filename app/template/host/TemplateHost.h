#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/Vector.h"
#include "engine/core/object/Edition.h"
#include "engine/core/object/Event.h"

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

namespace ZADidaz {
namespace AdvancedFSM {
class FSM;
}
}  // namespace ZADidaz

namespace QBGame {

/// The level row that the template reads: its name and the virtual camera it asks for (an `ECameraList` value).
struct TemplateLevel {
    std::string Name;
    int Camera = 0;
};

/// The row of bindings of one gamepad type: the engine key names of the twelve buttons, in `EGamepadButton` order.
struct TemplateGamepadBindings {
    std::array<std::string, 12> Buttons;
};

/// What the game template asks of the application shell, the UI toolkit and the analytics facade. They fill the slots
/// in at start-up; a slot of the shell left empty answers as an app without the shell would: no application, no
/// cheats, no fade, sound on, no level row, neutral volume factors. An empty slot of the toolkit calls the toolkit.
/// Main thread only.
struct TemplateHost {
    /// The one set of slots of the process.
    static TemplateHost& Get();

    // Application object and its debug components.
    std::function<ZADidaz::AdvancedFSM::FSM*()> ApplicationFsm;
    std::function<bool()> MainMenuInGame;
    std::function<bool()> CanCheatGame;
    std::function<bool()> SkipMusic;
    std::function<bool()> SkipAmbience;
    /// The settings save's no-sound switch.
    std::function<bool()> NoSound;
    /// Whether the full-screen fader is running.
    std::function<bool()> IsFading;

    // The edition's game sub-machine and its exchange values.
    /// Asks the sub-machine to drop its states for its unloading state and then to enter its loading state. False when
    /// the edition has no sub-machine, and then the template loads the scene itself.
    std::function<bool(Engine::Edition)> ReloadThroughGameState;
    /// The level index handed to the next level scene; -1 when none was handed over (and -1 is stored then).
    std::function<int(Engine::Edition)> LevelToLoad;
    /// The 2024 progression save's current level, -1 without a save.
    std::function<int()> ProgressionCurrentLevel;
    /// The 2024 progression save's collectable inventory, as the JSON text under "CI"; empty without one.
    std::function<std::string()> ReadCollectableInventory;
    std::function<void(const std::string&)> WriteCollectableInventory;
    /// Stores the level context of the setup singleton when it does not exist yet (0 Debug, 1 Game, 2 All).
    std::function<void(int)> SetLevelContextIfMissing;

    // Design sheets.
    /// Selects the level row, wrapping when `loop`, and raises `OnSetCurrentLevel` for a valid row.
    std::function<void(Engine::Edition, int, bool)> SetCurrentLevel;
    std::function<std::optional<TemplateLevel>(Engine::Edition)> CurrentLevel;
    /// Raised by the shell after a valid current level was selected.
    Engine::Event<Engine::Edition> OnSetCurrentLevel;
    /// The "Settings" row's `ReloadScene`.
    std::function<bool()> ReloadSceneAfterPull;
    /// The "Settings" row's `WinFirstStarRatio`, `WinSecondStarRatio` and `WinThirdStarRatio`.
    std::function<std::array<float, 3>()> StarRatios;
    /// The "Time" row's `SmoothValue`.
    std::function<float()> TimeSmoothValue;
    /// The "SoundVolume" factor of a sound name; 1 for one that is not listed.
    std::function<float(std::string_view)> SoundVolumeCoef;
    /// The "Gamepad" row of a 2024 gamepad type (an `EGamepadType` value), none without one.
    std::function<std::optional<TemplateGamepadBindings>(int)> GamepadBindings;

    // Canvas helpers of the shell.
    std::function<void(Engine::GameObject*, int, int)> SetSortingOrder;

    // UI toolkit.
    std::function<void(Engine::Edition)> ActivateTimeProfiler;
    /// Plays the named UI animations below the root and calls `done` once all have ended (at once when none match).
    std::function<void(Engine::GameObject*, std::string_view, bool, std::function<void()>)> PlayAnimations;
    /// A value with its unit, as "1.5k", in the display culture.
    std::function<std::string(double, std::string_view, std::string_view, std::string_view)> DisplayWithUnit;
    /// Whether the object carries the marker that keeps its button away from the gamepad navigator.
    std::function<bool(const Engine::GameObject&)> IgnoredByNavigator;

    // Analytics facade: the event ("LevelStart", "LevelComplete", "LevelFail", "LevelQuit"), the level and a mode.
    std::function<void(std::string_view, std::string_view, std::string_view)> LevelEvent;
};

/// The slots with their neutral answers, for the template's own callers.
namespace Host {

ZADidaz::AdvancedFSM::FSM* ApplicationFsm();
bool MainMenuInGame();
bool CanCheatGame();
bool SkipMusic();
bool SkipAmbience();
bool NoSound();
bool IsFading();
bool ReloadThroughGameState(Engine::Edition edition);
int LevelToLoad(Engine::Edition edition);
int ProgressionCurrentLevel();
void SetCurrentLevel(Engine::Edition edition, int index, bool loop);
std::optional<TemplateLevel> CurrentLevel(Engine::Edition edition);
bool ReloadSceneAfterPull();
std::array<float, 3> StarRatios();
float TimeSmoothValue();
float SoundVolumeCoef(std::string_view soundName);
void ActivateTimeProfiler(Engine::Edition edition);
void PlayAnimations(Engine::GameObject* root, std::string_view name, bool mirrored, std::function<void()> done);
std::string DisplayWithUnit(double value, std::string_view format = "F1", std::string_view intFormat = "",
                            std::string_view unitSeparator = "");
bool IgnoredByNavigator(const Engine::GameObject& object);
/// Without a facade the event is only logged, as the facade itself does: the name and the level, log type
/// "QBAnalytics".
void LevelEvent(std::string_view event, std::string_view level, std::string_view mode = "");

}  // namespace Host

}  // namespace QBGame
