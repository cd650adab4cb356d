#pragma once

#include <string>
#include <vector>

#include "engine/animation/controllers/Animator.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/events/IEventListener.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

/// Pushes a value of the data binding into the parameter `ParameterName` of a main animator and of extra ones, so
/// that authored animation graphs follow the app's data. Each kind says when the value is computed and how one
/// animator is written. An animator that is missing, destroyed or not initialised is passed over; it gets the value
/// at the next push. Raised by a game event, it pushes again. Main thread only.
class AnimatorParameterSetter : public Engine::Behaviour, public Event::IEventListener {
public:
    static void Describe(Engine::TypeBuilder<AnimatorParameterSetter>& type);

    Engine::Ref<Engine::Animator> Animator() const { return animator; }
    /// Stores it and hands it the value at once when it is ready.
    void SetAnimator(Engine::Animator* value);

    /// Nothing for none or one already there.
    void AddSyncAnimator(Engine::Animator* added);
    void RemoveSyncAnimator(Engine::Animator* removed);

    /// Computes the value, for the kinds that do, and writes it to the main animator, then to the extra ones from
    /// the last added to the first.
    virtual void UpdateVariables();

    int Order() const override { return 0; }
    void OnEventRaised() override { UpdateVariables(); }

    DataAssets::Variables::StringReference ParameterName;
    std::vector<Engine::Ref<Engine::Animator>> syncAnimators;

protected:
    /// Live, initialised and in a running app.
    static bool IsReady(const Engine::Animator* target);

    std::string ParameterText() const { return ParameterName.Value().value_or(""); }

    virtual void UpdateAnimator(Engine::Animator& target) = 0;
    /// By default writes the value to a ready animator.
    virtual void OnAnimatorAdd(Engine::Animator& added);

    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Quorvel
