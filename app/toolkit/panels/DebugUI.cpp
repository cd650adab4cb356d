/*
 * Rewrites one debug label on every Update from the edition's time counter, current level and time
 * scale, and leaves it as it is while the label or the counter is missing.
 */
#include "app/toolkit/panels/DebugUI.h"

#include "app/template/host/TemplateHost.h"
#include "app/template/time/TimeModule.h"
#include "engine/core/text/Culture.h"
#include "engine/ui/graphics/Text.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<DebugUI> c_DebugUIType;

}  // namespace

void DebugUI::Describe(Engine::TypeBuilder<DebugUI>& /*type*/) {}

void DebugUI::FindComponents() {
    FindComponent(m_DebugText, "DebugText");
    // Filled at once, so the label need not wait for the first Update.
    UpdateDebugText();
}

void DebugUI::Update() {
    BaseUI::Update();
    UpdateDebugText();
}

void DebugUI::UpdateDebugText() {
    const auto counter = Gameplay::TimeModule::GetTimeCounter(GetEdition());
    if (!m_DebugText || !counter) {
        return;
    }
    // Before any level row is chosen there is no name to show.
    const std::optional<TemplateLevel> level = Host::CurrentLevel(GetEdition());
    const std::string name = level ? level->Name : std::string();
    const int seconds = static_cast<int>(counter->Time());
    // The cast cuts off decimals, so the small addition keeps a scale of 1.9999 from showing as 1;
    // a scale of 0.5 still shows as 0.
    const int scale = static_cast<int>(Gameplay::TimeModule::TimeScale(GetEdition()) + 0.01f);
    m_DebugText->SetText(Engine::Culture::Invariant().FormatComposite(c_DebugTextFormat, name, seconds, scale));
}

}  // namespace QBGame::UI
