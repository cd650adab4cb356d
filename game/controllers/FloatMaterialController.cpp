/*
 * Sets one float on whichever material the base class picks for this frame.
 */
#include "game/controllers/FloatMaterialController.h"

namespace Quorvel {
namespace {

const Engine::Registered<FloatMaterialController> c_FloatMaterialControllerType;

}  // namespace

void FloatMaterialController::Describe(Engine::TypeBuilder<FloatMaterialController>& type) {
    type.Field("FloatToControl", &FloatMaterialController::m_FloatToControl);
    type.Field("Value", &FloatMaterialController::m_Value);
}

void FloatMaterialController::Update() {
    Engine::Material* material = MaterialToWrite();
    // Null is the normal answer outside play while PlayOnEditor is off, so the frame passes
    // without a write.
    if (material == nullptr) {
        return;
    }
    material->SetFloat(m_FloatToControl, m_Value);
}

}  // namespace Quorvel
