#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel {

/// Gives content and animations one place to set a text's colour, font style and size. Main thread only.
class TMPTextStyle : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<TMPTextStyle>& type);

    Engine::Color Color() const;
    void SetColor(Engine::Color color);
    Engine::FontStyles Styles() const;
    void SetStyles(Engine::FontStyles styles);
    float Size() const;
    void SetSize(float size);

protected:
    Engine::Ref<Engine::Text> text;
};

}  // namespace Quorvel
