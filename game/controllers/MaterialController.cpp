/*
 * Decides which material the derived controllers write. MakeOwnMaterial() fills m_ControlledMat on
 * enable, and MaterialToWrite() later chooses between that and the image's current material by
 * play state and the switches.
 */
#include "game/controllers/MaterialController.h"

#include "engine/core/device/Device.h"
#include "engine/scene/Instantiate.h"

namespace Quorvel {
namespace {

const Engine::Registered<MaterialController> c_MaterialControllerType;

bool IsPlaying() {
    return Engine::Device::Profile().IsPlaying;
}

}  // namespace

void MaterialController::Describe(Engine::TypeBuilder<MaterialController>& type) {
    type.Field("PlayOnEditor", &MaterialController::m_PlayOnEditor);
    type.Field("InstanciateMat", &MaterialController::m_InstanciateMat);
    type.Field("isInstanciated", &MaterialController::m_IsInstanciated);
    type.Field("ImageControlled", &MaterialController::m_ImageControlled);
    type.Field("controlledMat", &MaterialController::m_ControlledMat);
}

bool MaterialController::ImageHasCopy() const {
    const Engine::Ref<Engine::Material> material = m_ImageControlled->GetMaterial();
    return material && material->Name().find("(Clone)") != std::string::npos;
}

void MaterialController::MakeOwnMaterial() {
    // The 2024 controller keeps its flag, so that it never copies twice, even when the image was given another
    // material since.
    const bool copiedBefore = GetEdition() == Engine::Edition::ZR2024 && m_IsInstanciated;
    // With the flag cleared, only the material's name decides whether a copy is needed, so an
    // image given a shared material since is copied again.
    if (GetEdition() != Engine::Edition::ZR2024) {
        m_IsInstanciated = false;
    }
    const bool hasCopy = ImageHasCopy();
    if (IsPlaying() && m_InstanciateMat && !hasCopy && !copiedBefore) {
        const Engine::Ref<Engine::Material> shared = m_ImageControlled->GetMaterial();
        if (!shared) {
            // The standard look has no material to copy.
            return;
        }
        const Engine::Ref<Engine::Material> copy = Engine::Instantiate(shared);
        m_ImageControlled->SetMaterial(copy);
        m_ControlledMat = copy;
        m_IsInstanciated = true;
    } else if (!IsPlaying() || hasCopy) {
        // Adopts what the image already shows: in play a copy, so that several controllers on one
        // image write to the same one, and outside play the material as it stands.
        m_ControlledMat = m_ImageControlled->GetMaterial();
    }
}

Engine::Material* MaterialController::MaterialToWrite() const {
    if (IsPlaying()) {
        if (m_InstanciateMat) {
            return m_ControlledMat.Get();
        }
        // Without copying, the image is asked anew each time, so a material swapped in later is
        // followed; m_ControlledMat may be stale here, as MakeOwnMaterial() leaves it alone in
        // this case.
        return m_ImageControlled ? m_ImageControlled->GetMaterial().Get() : nullptr;
    }
    return m_PlayOnEditor ? m_ControlledMat.Get() : nullptr;
}

}  // namespace Quorvel
