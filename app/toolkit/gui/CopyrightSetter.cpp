#include "app/toolkit/gui/CopyrightSetter.h"

#include <fmt/format.h>

#include "engine/core/device/Device.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/checks/Validity.h"

namespace QBGame::Gui {
namespace {

const Engine::Registered<CopyrightSetter> c_CopyrightSetterType;

}  // namespace

void CopyrightSetter::Describe(Engine::TypeBuilder<CopyrightSetter>& type) {
    type.Field("m_WorkInProgress", &CopyrightSetter::m_WorkInProgress);
}

void CopyrightSetter::OnEnable() {
    QBBehaviour::OnEnable();
    const Engine::Ref<Engine::Text> text = GetGameObject()->GetComponent<Engine::Text>();
    if (ZADidaz::EngineExtensions::IsValid(text, "CopyrightText", true, this)) {
        std::string line =
            fmt::format("\u00A9 {} {}", Engine::DateTime::Now().Year(), Engine::Device::Profile().CompanyName);
        if (m_WorkInProgress) {
            line += " - Work in progress";
        }
        text->SetText(line);
    }
    // This runs even when no valid text was found. Enabling the component again passes through
    // here once more and writes the line with the year of that moment.
    SetEnabled(false);
}

}  // namespace QBGame::Gui
