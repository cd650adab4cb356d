#include "game/binding/linkers/TermControllerLinker.h"

#include "game/screens/ui/UIManager.h"

namespace Quorvel::DataAssets::Variables {
namespace {

const Engine::Registered<TermControllerLinker> c_TermControllerLinkerType(
    "ZR2025.Quorvel.DataAssets.Variables.TermControllerLinker");

constexpr const char* c_Gap = "   ";

}  // namespace

void TermControllerLinker::Describe(Engine::TypeBuilder<TermControllerLinker>& type) {
    type.Field("isOnRight", &TermControllerLinker::isOnRight);
    type.Field("icon", &TermControllerLinker::icon);
}

void TermControllerLinker::UpdateLinks() {
    const Term term = value.Value();
    const Engine::Ref<UIManager> manager = UIManager::Instance(GetEdition());
    if (!manager) {
        // Without glyphs the combination would be no sprite tag and would be looked up again as a key.
        links.SetValue(term);
        return;
    }
    const std::string& glyph = manager->ControllerIcons.at(icon);
    const std::string text = term.Localized();
    const std::string combined = isOnRight ? text + c_Gap + glyph : glyph + c_Gap + text;
    links.SetValue(Term(combined, term.Edition()));
}

}  // namespace Quorvel::DataAssets::Variables
