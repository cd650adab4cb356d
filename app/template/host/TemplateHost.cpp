/*
 * Routes the template's questions to a process-wide set of callable slots. Each Host function
 * looks at its slot when called, so a slot filled later takes effect from the next call. With an
 * empty slot, most queries give a fixed neutral value through Ask, SetCurrentLevel does nothing,
 * and the last few functions call the toolkit or the log directly.
 */
#include "app/template/host/TemplateHost.h"

#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/behaviours/IgnoreGamepadNavigator.h"
#include "app/toolkit/behaviours/TimeProfiler.h"
#include "app/toolkit/display/DisplayHelper.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "framework/log/QBLog.h"

namespace QBGame {
namespace {

// A smooth value of 1 would reach a new time scale in one frame; a quarter eases over a few frames.
constexpr float c_DefaultSmoothValue = 0.25f;

// Calling an empty std::function throws, so the slot is tested first. Result is deduced from the
// fallback unless the caller names it, and the slot's answer is converted to that type: the
// fallback's type matters as much as its value.
template <class Result, class Slot, class... Arguments>
Result Ask(const Slot& slot, Result fallback, Arguments&&... arguments) {
    if (!slot) {
        return fallback;
    }
    return slot(std::forward<Arguments>(arguments)...);
}

}  // namespace

// Returned by reference, so whoever fills a slot and whoever asks through it share the same
// object.
TemplateHost& TemplateHost::Get() {
    return Engine::ProcessState<TemplateHost>();
}

namespace Host {

ZADidaz::AdvancedFSM::FSM* ApplicationFsm() {
    // The result type is spelled out because a bare nullptr would deduce std::nullptr_t, which
    // cannot hold the slot's pointer.
    return Ask<ZADidaz::AdvancedFSM::FSM*>(TemplateHost::Get().ApplicationFsm, nullptr);
}

bool MainMenuInGame() {
    return Ask(TemplateHost::Get().MainMenuInGame, false);
}

bool CanCheatGame() {
    return Ask(TemplateHost::Get().CanCheatGame, false);
}

bool SkipMusic() {
    return Ask(TemplateHost::Get().SkipMusic, false);
}

bool SkipAmbience() {
    return Ask(TemplateHost::Get().SkipAmbience, false);
}

bool NoSound() {
    return Ask(TemplateHost::Get().NoSound, false);
}

bool IsFading() {
    return Ask(TemplateHost::Get().IsFading, false);
}

bool ReloadThroughGameState(Engine::Edition edition) {
    return Ask(TemplateHost::Get().ReloadThroughGameState, false, edition);
}

int LevelToLoad(Engine::Edition edition) {
    // -1 covers both an empty slot and a slot that has no level to hand over; callers cannot tell
    // the two apart.
    return Ask(TemplateHost::Get().LevelToLoad, -1, edition);
}

int ProgressionCurrentLevel() {
    return Ask(TemplateHost::Get().ProgressionCurrentLevel, -1);
}

void SetCurrentLevel(Engine::Edition edition, int index, bool loop) {
    // There is no answer to fall back on, so this tests the slot itself instead of using Ask.
    if (TemplateHost::Get().SetCurrentLevel) {
        TemplateHost::Get().SetCurrentLevel(edition, index, loop);
    }
}

std::optional<TemplateLevel> CurrentLevel(Engine::Edition edition) {
    const auto& slot = TemplateHost::Get().CurrentLevel;
    if (!slot) {
        // An empty optional likewise means either no slot or no row.
        return std::nullopt;
    }
    return slot(edition);
}

bool ReloadSceneAfterPull() {
    return Ask(TemplateHost::Get().ReloadSceneAfterPull, false);
}

std::array<float, 3> StarRatios() {
    // Without a settings row no ratio is reached, so only a perfect result lights stars.
    return Ask(TemplateHost::Get().StarRatios, std::array<float, 3>{0.5f, 0.75f, 1.0f});
}

float TimeSmoothValue() {
    return Ask(TemplateHost::Get().TimeSmoothValue, c_DefaultSmoothValue);
}

float SoundVolumeCoef(std::string_view soundName) {
    // As a factor, 1 leaves the volume as it is.
    return Ask(TemplateHost::Get().SoundVolumeCoef, 1.0f, soundName);
}

// The UI toolkit answers these itself when its slots are empty: the platform of the first scene asks before the
// toolkit is installed.
void ActivateTimeProfiler(Engine::Edition edition) {
    if (TemplateHost::Get().ActivateTimeProfiler) {
        TemplateHost::Get().ActivateTimeProfiler(edition);
        // The return keeps the toolkit's call from running as well. That call takes no edition.
        return;
    }
    TimeProfiler::ActivateTimProfiler();
}

void PlayAnimations(Engine::GameObject* root, std::string_view name, bool mirrored, std::function<void()> done) {
    if (TemplateHost::Get().PlayAnimations) {
        // The callback is moved into whichever branch runs. Without the return below, the
        // animations would start a second time with a moved-from callback.
        TemplateHost::Get().PlayAnimations(root, name, mirrored, std::move(done));
        return;
    }
    AnimActivator::PlayAnimations(root, std::string(name), mirrored, std::move(done));
}

std::string DisplayWithUnit(double value, std::string_view format, std::string_view intFormat,
                            std::string_view unitSeparator) {
    if (TemplateHost::Get().DisplayWithUnit) {
        // The default formats are set in the declaration, so the slot and the toolkit receive the
        // same arguments.
        return TemplateHost::Get().DisplayWithUnit(value, format, intFormat, unitSeparator);
    }
    return UI::Utils::DisplayHelper::DisplayWithUnit(value, format, intFormat, unitSeparator);
}

bool IgnoredByNavigator(const Engine::GameObject& object) {
    if (TemplateHost::Get().IgnoredByNavigator) {
        return TemplateHost::Get().IgnoredByNavigator(object);
    }
    // Only the presence of the marker component counts, and it is looked for on the object itself.
    return static_cast<bool>(object.GetComponent<IgnoreGamepadNavigator>());
}

void LevelEvent(std::string_view event, std::string_view level, std::string_view mode) {
    if (TemplateHost::Get().LevelEvent) {
        TemplateHost::Get().LevelEvent(event, level, mode);
        return;
    }
    // The mode is left out of the log: "LevelStart" with level "3" and any mode gives "LevelStart
    // 3".
    ZADidaz::QBLog::Log("QBAnalytics", std::string(event) + " " + std::string(level));
}

}  // namespace Host

}  // namespace QBGame
