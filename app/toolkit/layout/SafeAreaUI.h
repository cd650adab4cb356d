#pragma once

#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class RectTransform;
}

namespace QBGame::UI::Utils {

/// Shrinks a full-screen panel to the screen's safe area once, when it starts, and takes the inset it applied off a
/// margin inside it, so that the margin is not paid twice.
class SafeAreaUI : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<SafeAreaUI>& type);

    static Engine::Vector2 ClampMinVector(Engine::Vector2 value, float min);
    static Engine::Vector2 ClampMaxVector(Engine::Vector2 value, float max);

    void HandleSafeArea();
    void HandleSmartMargin();

protected:
    void Start() override;

private:
    bool m_UseSmartMargin = true;
    Engine::Ref<Engine::RectTransform> m_Margin;
};

}  // namespace QBGame::UI::Utils
