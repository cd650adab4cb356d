#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "game/animated/BaseAnimatedTarget.h"
#include "game/animated/LerpedVariable.h"
#include "game/animated/targets/SizeType.h"

namespace Quorvel {

/// Moves the preferred sizes, the minimum sizes or both of a layout element. `Both` reads the minimum sizes.
class AnimatedLayoutElementSize : public BaseAnimatedTarget<Engine::LayoutElement, Engine::Vector2, AnimatedVector2> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedLayoutElementSize>& type);

    void SetType(SizeType type) { m_Type = type; }

protected:
    Engine::Vector2 GetValue() override;
    void SetValue(const Engine::Vector2& value) override;

private:
    SizeType m_Type = SizeType::Preferred;
};

}  // namespace Quorvel
