#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/Graphic.h"

namespace Quorvel {

/// Gives content and animations one place to set a UI graphic's colour. Main thread only.
class GraphicColor : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<GraphicColor>& type);

    Engine::Ref<Engine::Graphic> Graphic() const { return graphic; }
    Engine::Color Color() const;
    void SetColor(Engine::Color color);

protected:
    Engine::Ref<Engine::Graphic> graphic;
};

}  // namespace Quorvel
