#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/InputField.h"

namespace Quorvel::ZR2024 {

/// Reports what was typed into the text field on its object when an edit ends. Main thread only.
class NameInputField : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<NameInputField>& type);

    void OnEndEdit(const std::string& text);

    Engine::Ref<Engine::InputField> mainInputField;

protected:
    void Start() override;
};

}  // namespace Quorvel::ZR2024
