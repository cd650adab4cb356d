#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/controllers/AnimatorController.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class LayerPlayer;

/// A parameter by its name or by `Animator::StringToHash` of it.
struct AnimatorParameterId {
    AnimatorParameterId(int hash) : hash(hash) {}
    AnimatorParameterId(std::string_view name);
    AnimatorParameterId(const std::string& name) : AnimatorParameterId(std::string_view(name)) {}
    AnimatorParameterId(const char* name) : AnimatorParameterId(std::string_view(name)) {}

    int hash;
    std::string_view name;  ///< for the warning about an unknown one
};

/// Runs a controller on its object and those below, after the updates of every frame. Deactivating the object rewinds
/// it and resets its parameters. Using a parameter that the controller lacks logs a warning.
class Animator : public Behaviour {
public:
    static void Describe(TypeBuilder<Animator>& type);
    static int StringToHash(std::string_view name);

    Ref<RuntimeAnimatorController> Controller() const { return m_Controller; }
    /// Starts the new one from its first state. Parameters that both have keep their values.
    void SetController(RuntimeAnimatorController* controller);

    /// It has a controller and its object is active.
    bool IsInitialized() const;

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    /// With their present values.
    const std::vector<AnimatorControllerParameter>& Parameters() const { return m_Parameters; }

    bool GetBool(AnimatorParameterId id) const { return Get(id) != 0.0; }
    int GetInteger(AnimatorParameterId id) const { return static_cast<int>(Get(id)); }
    float GetFloat(AnimatorParameterId id) const { return static_cast<float>(Get(id)); }
    void SetBool(AnimatorParameterId id, bool value) { Set(id, value ? 1.0 : 0.0); }
    void SetInteger(AnimatorParameterId id, int value) { Set(id, value); }
    void SetFloat(AnimatorParameterId id, float value) { Set(id, value); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(AnimatorParameterId id) { Set(id, 1.0); }
    void ResetTrigger(AnimatorParameterId id) { Set(id, 0.0); }

    /// Jumps to a state at the next advance, in the first layer that has it when `layer` is -1.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);
    bool IsInTransition(int layer = 0);

    /// Puts the animated fields back, resets states and parameters, and looks the fields up anew.
    void Rebind();

    /// Moves on now; 0 seconds only apply the present state.
    void Advance(float seconds);

    /// This animator's copies of the state behaviours.
    std::vector<Ref<StateMachineBehaviour>> Behaviours();

    template <class T>
    Ref<T> GetBehaviour() {
        for (const Ref<StateMachineBehaviour>& behaviour : Behaviours()) {
            if (const Ref<T> typed = behaviour.template As<T>()) {
                return typed;
            }
        }
        return nullptr;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void TearDown() override;

private:
    friend class LayerPlayer;
    using Layers = std::vector<std::unique_ptr<LayerPlayer>>;

    double Get(AnimatorParameterId id) const;
    void Set(AnimatorParameterId id, double value);
    double ValueOf(const std::string& parameter) const;
    void ConsumeTrigger(const std::string& parameter);
    void ResetParameters();

    /// Shared, since a state behaviour may swap the controller in the middle of an advance.
    std::shared_ptr<Layers> BoundLayers();
    void Unbind();
    void OnAnimationPhase();

    Ref<RuntimeAnimatorController> m_Controller;
    float m_Speed = 1.0f;
    bool m_UnscaledTime = false;
    std::vector<AnimatorControllerParameter> m_Parameters;
    std::shared_ptr<Layers> m_Layers;
};

}  // namespace Engine
