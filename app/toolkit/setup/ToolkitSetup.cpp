/*
 * Connects toolkit functions to callbacks owned by the template host, the panels and the labels,
 * so those can use the toolkit, the design sheets and the setup without naming them. The callbacks
 * capture nothing and fetch their data when they are called, so level or settings changes after
 * installation are seen. Those that receive an edition ignore it and answer the same for each.
 */
#include "app/toolkit/setup/ToolkitSetup.h"

#include "app/debug/QBSetup_Context.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/sheets/SettingsRSD.h"
#include "app/template/host/TemplateHost.h"
#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/behaviours/IOName.h"
#include "app/toolkit/behaviours/IgnoreGamepadNavigator.h"
#include "app/toolkit/behaviours/TimeProfiler.h"
#include "app/toolkit/display/DisplayHelper.h"
#include "app/toolkit/events/RegisterUI.h"
#include "app/toolkit/gui/LevelSetter.h"
#include "app/toolkit/panels/CheatUI.h"
#include "app/toolkit/panels/LevelSelectorUI.h"
#include "engine/scene/GameObject.h"

namespace QBGame {

void InstallToolkit() {
    UI::RegisterUI::Install();
    TemplateHost& host = TemplateHost::Get();
    host.PlayAnimations = [](Engine::GameObject* root, std::string_view name, bool mirrored,
                             std::function<void()> done) {
        // The name arrives as a view and is copied into a string of its own; the completion
        // callback is moved on, not copied.
        AnimActivator::PlayAnimations(root, std::string(name), mirrored, std::move(done));
    };
    host.DisplayWithUnit = [](double value, std::string_view format, std::string_view intFormat,
                              std::string_view unitSeparator) {
        return UI::Utils::DisplayHelper::DisplayWithUnit(value, format, intFormat, unitSeparator);
    };
    host.IgnoredByNavigator = [](const Engine::GameObject& object) {
        return static_cast<bool>(object.GetComponent<IgnoreGamepadNavigator>());
    };
    host.ActivateTimeProfiler = [](Engine::Edition) { TimeProfiler::ActivateTimProfiler(); };

    // What the panels and labels read of the design sheets and the setup.
    UI::LevelSelectorUI::SetLevelNamesSource([](Engine::Edition) {
        std::vector<std::string> names;
        for (int index = 0; index < LevelDesignRSD::LevelCount(); ++index) {
            const std::shared_ptr<LevelDesignRSD> level = LevelDesignRSD::GetLevel(index, false);
            // A level that cannot be fetched still adds an empty name, so that list positions stay
            // equal to level indices: if level 1 of three is absent, the third name is still at
            // index 2.
            names.push_back(level ? level->Name : std::string());
        }
        return names;
    });
    Gui::LevelSetter::SetCurrentLevelIndexSource([](Engine::Edition) -> std::optional<int> {
        // The empty optional tells "no current level" apart from level index 0.
        if (!LevelDesignRSD::CurrentLevel()) {
            return std::nullopt;
        }
        return LevelDesignRSD::CurrentLevelIdx();
    });
    IOName::SetNameOffsetSource([] {
        const std::shared_ptr<SettingsRSD> settings = SettingsRSD::Instance();
        // Without a settings sheet the names get no offset.
        return settings ? settings->IONameOffset : 0.0f;
    });
    // A getter and setter pair that passes the context as a plain int. The setter casts without a
    // range check, so callers must pass the value of an ELevelContext enumerator.
    UI::CheatUI::SetLevelContextAccess(
        {[] { return static_cast<int>(QBSetup_Context::CurrentLevelContext()); },
         [](int context) { QBSetup_Context::SetCurrentLevelContext(static_cast<ELevelContext>(context)); }});
}

}  // namespace QBGame
