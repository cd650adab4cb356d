#pragma once

#include <string>

#include "engine/ui/canvas/RectTransform.h"
#include "game/controllers/MaterialController.h"

namespace Quorvel {

/// Writes the width of a reference rectangle into the float property `ScaleParameterName` of its image's material
/// every frame, so that a gradient spans that rectangle. Main thread only.
class GradientScaleMaterialController : public MaterialController {
public:
    static void Describe(Engine::TypeBuilder<GradientScaleMaterialController>& type);

protected:
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> m_RectReference;
    std::string m_ScaleParameterName;
};

}  // namespace Quorvel
