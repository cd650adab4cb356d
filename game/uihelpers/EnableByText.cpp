#include "game/uihelpers/EnableByText.h"

namespace Quorvel::Inputs {
namespace {

const Engine::Registered<EnableByText> c_EnableByTextType("Quorvel.Inputs.EnableByText");

}  // namespace

void EnableByText::Describe(Engine::TypeBuilder<EnableByText>& type) {
    type.Field("Animator", &EnableByText::Animator);
    type.Field("stringVariable", &EnableByText::stringVariable);
    type.Field("VisibleTrigger", &EnableByText::VisibleTrigger);
    type.Field("isVisible", &EnableByText::isVisible);
    type.Method("OnText", &EnableByText::OnText);
}

void EnableByText::OnText() {
    const std::optional<std::string> text = stringVariable ? stringVariable->Value() : std::nullopt;
    SetVisible(text.has_value() && !text->empty());
}

void EnableByText::SetVisible(bool visible) {
    isVisible = visible;
    if (Animator) {
        Animator->SetBool(VisibleTrigger, visible);
    }
}

}  // namespace Quorvel::Inputs
