#include "game/controllers/GradientScaleMaterialController.h"

#include "engine/core/device/Device.h"

namespace Quorvel {
namespace {

const Engine::Registered<GradientScaleMaterialController> c_GradientScaleMaterialControllerType;

}  // namespace

void GradientScaleMaterialController::Describe(Engine::TypeBuilder<GradientScaleMaterialController>& type) {
    type.Field("rectReference", &GradientScaleMaterialController::m_RectReference);
    type.Field("ScaleParameterName", &GradientScaleMaterialController::m_ScaleParameterName);
}

void GradientScaleMaterialController::Update() {
    // In 2025 an image that was given another, shared material since gets a copy of that one.
    if (GetEdition() != Engine::Edition::ZR2024 && Engine::Device::Profile().IsPlaying && m_InstanciateMat &&
        !ImageHasCopy()) {
        MakeOwnMaterial();
    }
    Engine::Material* material = MaterialToWrite();
    if (material == nullptr) {
        return;
    }
    material->SetFloat(m_ScaleParameterName, m_RectReference->GetRect().width);
}

}  // namespace Quorvel
