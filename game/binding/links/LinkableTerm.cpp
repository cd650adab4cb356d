/*
 * Sends a term on whole, as its translation or as its key, depending on the target. Only the text
 * overload can decline the push: it then reports the term and the object that shows it, at a level
 * set by the edition stored at construction.
 */
#include "game/binding/links/LinkableTerm.h"

#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Localize.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/linkers/TermLinker.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableTerm> c_LinkableTermType("Quorvel.Link.LinkableTerm");

// Used only for the log message, to help find the object in the scene. An object at the root has
// no parent and gives "none".
std::string ParentName(const Engine::GameObject& object) {
    const Engine::Ref<Engine::Transform> parent = object.GetTransform()->Parent();
    if (!parent) {
        return "none";
    }
    return parent->GetGameObject()->Name();
}

}  // namespace

void LinkableTerm::Describe(Engine::TypeBuilder<LinkableTerm>&) {}

LinkableTerm::Targets& LinkableTerm::Table() {
    using Self = LinkableTerm;
    static Targets table = LinkTargets<Term>::Of<Self>()
                               .Add<DataAssets::Variables::DataAssetVariable<Term>>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::TermLinker>(&Self::UpdateComponent)
                               .Add<Engine::Text>(&Self::UpdateComponent)
                               .Add<Engine::Localize>(&Self::UpdateComponent);
    return table;
}

void LinkableTerm::UpdateComponent(const Term& value, DataAssets::Variables::DataAssetVariable<Term>& variable) {
    variable.SetValue(value);
}

void LinkableTerm::UpdateComponent(const Term& value, DataAssets::Variables::TermLinker& linker) {
    linker.SetValue(value);
}

void LinkableTerm::UpdateComponent(const Term& value, Engine::Text& text) {
    const std::string localized = value.Localized();
    // A found translation ends the call here, so the code below runs only on failure and leaves
    // the text untouched.
    if (!localized.empty()) {
        text.SetText(localized);
        return;
    }
    const Engine::GameObject& object = *text.GetGameObject();
    // A key "Play" on a root object "Title" reads: Problem with the term : Play on the Gameobject
    // Title, his parent : none.
    const std::string message = "Problem with the term : " + value.Value + " on the Gameobject " + object.Name() +
                                ", his parent : " + ParentName(object);
    if (m_Edition == Engine::Edition::ZR2024) {
        Engine::Log::Error(message, &text);
        return;
    }
    Engine::Log::Warning(message, &text);
}

void LinkableTerm::UpdateComponent(const Term& value, Engine::Localize& localize) {
    // The key goes over untranslated, so no check for a missing translation happens here.
    localize.SetTerm(value.Value);
}

}  // namespace Quorvel::Link
