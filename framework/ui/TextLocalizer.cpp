/*
 * Passes the object and its text id to the handlers of UIWrapper's event, so this component needs
 * no knowledge of how text is translated.
 */
#include "framework/ui/TextLocalizer.h"

#include "framework/ui/UIWrapper.h"

namespace ZADidaz {
namespace {

const Engine::Registered<TextLocalizer> c_TextLocalizerType;

}  // namespace

void TextLocalizer::Describe(Engine::TypeBuilder<TextLocalizer>& type) {
    type.Field("m_OverridenTextId", &TextLocalizer::m_OverridenTextId);
}

void TextLocalizer::OnEnable() {
    UIWrapper::LocalizeText().Raise(GetGameObject(), m_OverridenTextId);
    SetEnabled(false);
}

}  // namespace ZADidaz
