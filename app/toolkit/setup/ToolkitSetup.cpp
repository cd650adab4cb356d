#include "app/toolkit/setup/ToolkitSetup.h"

#include "app/template/host/TemplateHost.h"
#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/behaviours/IgnoreGamepadNavigator.h"
#include "app/toolkit/behaviours/TimeProfiler.h"
#include "app/toolkit/display/DisplayHelper.h"
#include "app/toolkit/events/RegisterUI.h"
#include "engine/scene/GameObject.h"

namespace QBGame {

void InstallToolkit() {
    UI::RegisterUI::Install();
    TemplateHost& host = TemplateHost::Get();
    host.PlayAnimations = [](Engine::GameObject* root, std::string_view name, bool mirrored,
                             std::function<void()> done) {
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
}

}  // namespace QBGame
