/*
 * Translates the term at the moment of the call. Nothing here listens for a change of term or
 * language, so the text stays as it is until the next enable or UpdateLinks.
 */
#include "game/linkers/TermLocalizeLinker.h"

namespace Quorvel {
namespace {

const Engine::Registered<TermLocalizeLinker> c_TermLocalizeLinkerType;

}  // namespace

void TermLocalizeLinker::Describe(Engine::TypeBuilder<TermLocalizeLinker>& type) {
    type.Field("Term", &TermLocalizeLinker::m_Term);
    type.Field("text", &TermLocalizeLinker::m_Text);
    type.Method("UpdateLinks", &TermLocalizeLinker::UpdateLinks);
}

void TermLocalizeLinker::UpdateLinks() {
    m_Text->SetText(m_Term.Value().Localized());
}

}  // namespace Quorvel
