#pragma once

#include <string>

#include "engine/graphics/materials/Material.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Sets only the alpha of one colour property of the material of the renderer beside it, every frame, keeping red,
/// green and blue as they are. It works on the renderer's own copy of the material. Main thread only.
class MatColorASetter : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MatColorASetter>& type);

    float Alpha() const { return m_A; }
    void SetAlpha(float alpha) { m_A = alpha; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Material> m_Mat;
    float m_A = 0.0f;
    std::string m_NameID;
};

}  // namespace Quorvel
