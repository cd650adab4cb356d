#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "game/controllers/MaterialController.h"

namespace Quorvel {

/// Writes `Value` into the colour property `ColorToControl` of its image's material every frame. Content animates
/// `Value`, or a linkable colour assigns it. Main thread only.
class ColorAnimationMaterialController : public MaterialController {
public:
    static void Describe(Engine::TypeBuilder<ColorAnimationMaterialController>& type);

    Engine::Color Value() const { return m_Value; }
    void SetValue(Engine::Color value) { m_Value = value; }

protected:
    void Start() override;
    void Update() override;

private:
    std::string m_ColorToControl;
    Engine::Color m_Value;
    bool m_IsPlayerSelection = false;  // 2025 only
};

}  // namespace Quorvel
