#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace Gallery {

/// Shows a model in the gallery's 3D corner: makes an instance of it below its own object, on that object's layer, with
/// its first material tinted, and has an Animator of the object drive it. Turns it slowly, if asked to. Main thread.
class ModelStage : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ModelStage>& type);

    /// The instance of the model; null before the stage wakes.
    Engine::Ref<Engine::GameObject> Instance() const { return m_Instance; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> m_Model;
    Engine::Color m_Tint = Engine::Color::White();
    float m_TurnSpeed = 0.0f;  // degrees a second, in scaled time
    float m_TurnRange = 0.0f;  // degrees to each side; 0 turns all the way round
    Engine::Ref<Engine::GameObject> m_Instance;
    float m_Time = 0.0f;
};

}  // namespace Gallery
