/*
 * Holds a term, and sends each change of term or language through Refresh, which looks the
 * translation up afresh. The language subscription lasts from OnEnable to OnDisable.
 */
#include "engine/ui/graphics/Localize.h"

#include "engine/content/terms/Terms.h"
#include "engine/core/reflection/Serializer.h"
#include "engine/ui/graphics/Text.h"

namespace Engine {
namespace {

const Registered<Localize> c_LocalizeType;

}  // namespace

void Localize::Describe(TypeBuilder<Localize>& type) {
    type.Property("term", &Localize::Term, &Localize::SetTerm);
    type.Method("SetTerm", &Localize::SetTerm);
    type.Reader([](Localize& localize, const Node& node, ReadContext&) {
        // A bare scalar node is read as the term itself; any other node returns false and leaves
        // the term as it was.
        if (node.IsScalar()) {
            localize.SetTerm(node.AsText());
        }
        return node.IsScalar();
    });
}

void Localize::SetTerm(std::string term) {
    m_Term = std::move(term);
    if (IsActiveAndEnabled()) {
        Refresh();
    }
}

void Localize::Refresh() {
    if (const Ref<Text> text = GetComponent<Text>(); text && !m_Term.empty()) {
        text->SetText(Terms::Translate(m_Term));
    }
}

void Localize::OnEnable() {
    Terms::OnLanguageChanged().Subscribe(this, &Localize::Refresh);
    // Catches up with a term or language that changed while disabled.
    Refresh();
}

void Localize::OnDisable() {
    Terms::OnLanguageChanged().Unsubscribe(this, &Localize::Refresh);
}

}  // namespace Engine
