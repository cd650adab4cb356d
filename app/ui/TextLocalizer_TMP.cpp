/*
 * Keeps a text id apart from the displayed text, so that the same id can be translated repeatedly.
 * Enabling captures the id and translates; the language event repeats only the translation.
 */
#include "app/ui/TextLocalizer_TMP.h"

#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/ui/graphics/Text.h"
#include "framework/checks/Validity.h"
#include "framework/localization/Localization.h"

namespace QBGame {
namespace {

const Engine::Registered<TextLocalizer_TMP> c_TextLocalizerType("QBGame.TextLocalizer_TMP");

}  // namespace

void TextLocalizer_TMP::Describe(Engine::TypeBuilder<TextLocalizer_TMP>& type) {
    type.Field("m_OverridenTextId", &TextLocalizer_TMP::m_OverridenTextId);
    type.Field("m_TextId", &TextLocalizer_TMP::m_TextId);
}

void TextLocalizer_TMP::Awake() {
    QBBehaviour::Awake();
    // Subscribed from waking to destruction, not while enabled, because the component disables
    // itself and must still hear of language changes.
    ZADidaz::Localization::OnLoadLanguage().Subscribe(this, &TextLocalizer_TMP::Localize);
}

void TextLocalizer_TMP::OnDestroy() {
    ZADidaz::Localization::OnLoadLanguage().UnsubscribeAll(this);
    QBBehaviour::OnDestroy();
}

void TextLocalizer_TMP::OnEnable() {
    QBBehaviour::OnEnable();
    m_Text = GetGameObject()->GetComponent<Engine::Text>();
    if (ZADidaz::EngineExtensions::IsValid(m_Text, GetGameObject()->Name() + ".Text")) {
        // The id has to be taken before Localize overwrites the text it may come from.
        m_TextId = m_OverridenTextId.empty() ? m_Text->GetText() : m_OverridenTextId;
    }
    // Once per object; later only on a change of language.
    SetEnabled(false);
    Localize();
}

void TextLocalizer_TMP::Localize() {
    // A language change before the first enabling finds no text yet and does nothing.
    if (m_Text && !m_TextId.empty()) {
        m_Text->SetText(LocalizationWrapper::GetLocalizedText(m_TextId));
    }
}

}  // namespace QBGame
