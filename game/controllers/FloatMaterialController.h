#pragma once

#include <string>

#include "game/controllers/MaterialController.h"

namespace Quorvel {

/// Writes `Value` into the float property `FloatToControl` of its image's material every frame. Content animates
/// `Value`, or a linkable float assigns it. Main thread only.
class FloatMaterialController : public MaterialController {
public:
    static void Describe(Engine::TypeBuilder<FloatMaterialController>& type);

    float Value() const { return m_Value; }
    void SetValue(float value) { m_Value = value; }

protected:
    void Update() override;

private:
    std::string m_FloatToControl;
    float m_Value = 0.0f;
};

}  // namespace Quorvel
