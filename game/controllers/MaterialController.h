#pragma once

#include "engine/graphics/materials/Material.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"

namespace Quorvel {

/// Base of the components that drive one shader property of a UI image's material every frame. When enabled in play
/// it gives the image a copy of its material of its own, so that a change shows on this image only; a copy is known
/// by the "(Clone)" in its name and is never copied again. Main thread only.
class MaterialController : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MaterialController>& type);

    Engine::Ref<Engine::Material> ControlledMaterial() const { return m_ControlledMat; }
    Engine::Ref<Engine::Image> ImageControlled() const { return m_ImageControlled; }

protected:
    void OnEnable() override { MakeOwnMaterial(); }

    /// Runs when enabled; `GradientScaleMaterialController` runs it again when the image was given a shared material.
    virtual void MakeOwnMaterial();

    /// Whether the image's material is one that a controller copied.
    bool ImageHasCopy() const;

    /// The material to write this frame by the switches, or null when nothing is to be written.
    Engine::Material* MaterialToWrite() const;

    bool m_PlayOnEditor = false;
    bool m_InstanciateMat = true;
    bool m_IsInstanciated = false;
    Engine::Ref<Engine::Image> m_ImageControlled;
    Engine::Ref<Engine::Material> m_ControlledMat;
};

}  // namespace Quorvel
