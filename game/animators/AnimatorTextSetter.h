#pragma once

#include <string>

#include "engine/ui/graphics/Text.h"
#include "game/animators/AnimatorParameterSetter.h"

namespace Quorvel {

/// Writes whether the text component `ParameterValue` shows any text; pushes when enabled and when `Value` is
/// written. The text component is required.
class AnimatorTextSetter : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorTextSetter>& type);

    std::string Value() const { return ParameterValue->GetText(); }
    void SetValue(const std::string& value);

    Engine::Ref<Engine::Text> ParameterValue;

protected:
    void OnEnable() override { UpdateVariables(); }
    void UpdateAnimator(Engine::Animator& target) override;
};

}  // namespace Quorvel
