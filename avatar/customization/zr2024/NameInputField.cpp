/*
 * Listens for the end of an edit on the text field of its own object and writes the result to the
 * log.
 */
#include "avatar/customization/zr2024/NameInputField.h"

#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<NameInputField> c_NameInputFieldType("ZR2024.Quorvel.NameInputField");

}  // namespace

void NameInputField::Describe(Engine::TypeBuilder<NameInputField>& type) {
    type.Field("mainInputField", &NameInputField::mainInputField);
}

void NameInputField::Start() {
    // The lookup replaces whatever the described field held, so an object without an InputField
    // ends up with null and nothing is subscribed.
    mainInputField = GetGameObject()->GetComponent<Engine::InputField>();
    if (mainInputField) {
        mainInputField->OnEndEdit.Subscribe(this, &NameInputField::OnEndEdit);
    }
}

void NameInputField::OnEndEdit(const std::string& text) {
    if (text.empty()) {
        Engine::Log::Info("Main Input Empty", this);
    } else {
        Engine::Log::Info("Text has been entered : " + text, this);
    }
}

}  // namespace Quorvel::ZR2024
