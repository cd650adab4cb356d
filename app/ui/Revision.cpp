/*
 * Joins the device profile's version and the build number into one string, and writes it into a
 * text when the setter is enabled.
 */
#include "app/ui/Revision.h"

#include <fmt/format.h>

#include "engine/core/device/Device.h"
#include "engine/ui/graphics/Text.h"
#include "framework/checks/Validity.h"

namespace QBGame {
namespace {

const Engine::Registered<RevisionSetter> c_RevisionSetterType("QBGame.RevisionSetter");

}  // namespace

std::string Revision::CompleteRevision() {
    return fmt::format("{}.{}", Engine::Device::Profile().Version, RevisionAsNumber);
}

void RevisionSetter::Describe(Engine::TypeBuilder<RevisionSetter>& /*type*/) {}

void RevisionSetter::OnEnable() {
    QBBehaviour::OnEnable();
    const Engine::Ref<Engine::Text> text = GetGameObject()->GetComponent<Engine::Text>();
    if (ZADidaz::EngineExtensions::IsValid(text, GetGameObject()->Name() + ".Text")) {
        text->SetText(Revision::CompleteRevision());
    }
    // The setter switches itself off even when the text is missing; enabling it again would write
    // the revision once more.
    SetEnabled(false);
}

}  // namespace QBGame
