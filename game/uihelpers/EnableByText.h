#pragma once

#include <string>

#include "engine/animation/controllers/Animator.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/variables/Families.h"

namespace Quorvel::Inputs {

/// Sets a boolean of an animator to whether a text variable holds any text, each time content calls `OnText`.
/// Main thread only.
class EnableByText : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<EnableByText>& type);

    /// Reads the variable: absent and empty text hide, any other shows.
    void OnText();

    Engine::Ref<Engine::Animator> Animator;
    Engine::Ref<DataAssets::Variables::StringOnChangeVariable> stringVariable;
    std::string VisibleTrigger = "Visible";
    bool isVisible = false;

private:
    void SetVisible(bool visible);
};

}  // namespace Quorvel::Inputs
