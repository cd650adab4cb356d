/*
 * Loads the graph of states, transitions and conditions that animators run, and checks its names
 * when it is enabled. The graph holds no playing state, so several animators can share it. An
 * override controller borrows the graph of the controller it wraps and only replaces the clips
 * that states play.
 */
#include "engine/animation/controllers/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/controllers/Animator.h"
#include "engine/core/log/Log.h"

namespace Engine {
namespace {

const Registered<AnimatorController> c_AnimatorControllerType;
const Registered<AnimatorOverrideController> c_AnimatorOverrideControllerType;

bool ReadCondition(AnimatorCondition& condition, const Node& node, ReadContext&) {
    using Mode = AnimatorCondition::Mode;
    const std::string& text = node.AsText();
    // A bare name keeps the default mode and threshold, "not equal to 0", which is true for a set
    // boolean or trigger.
    condition.parameter = text;
    if (text.starts_with("not ")) {
        condition = {text.substr(4), Mode::Equal, 0.0};
    }
    // The spaces belong to the sign: "Score > 2" splits into "Score" and "2", whereas "Score>2"
    // would be taken as a parameter name.
    const std::pair<std::string_view, Mode> comparisons[]{
        {" == ", Mode::Equal}, {" != ", Mode::NotEqual}, {" < ", Mode::Less}, {" > ", Mode::Greater}};
    for (const auto& [sign, mode] : comparisons) {
        if (const size_t at = text.find(sign); at != std::string::npos) {
            Node threshold(text.substr(at + sign.size()));
            threshold.CopyOrigin(node);
            condition = {text.substr(0, at), mode, threshold.AsDouble()};
        }
    }
    return true;
}

void CheckTransitions(const AnimatorController& controller, const AnimatorLayer& layer,
                      const std::vector<AnimatorTransition>& transitions) {
    for (const AnimatorTransition& transition : transitions) {
        // Targets are looked up within the same layer, so a transition cannot lead into another
        // one. The error is only logged; the transition stays in the list and the layer player
        // never takes it.
        if (layer.IndexOf(transition.to) < 0) {
            Log::Error(fmt::format("{} has no state '{}'", controller.Name(), transition.to));
        }
        for (const AnimatorCondition& condition : transition.when) {
            // At run time an unknown parameter reads as 0, so "not Missing" would hold.
            if (std::ranges::count(controller.parameters, condition.parameter, &AnimatorControllerParameter::name) ==
                0) {
                Log::Error(fmt::format("{} has no parameter '{}'", controller.Name(), condition.parameter));
            }
        }
    }
}

}  // namespace

void AnimatorControllerParameter::Describe(TypeBuilder<AnimatorControllerParameter>& type) {
    using Self = AnimatorControllerParameter;
    type.Field("name", &Self::name).Field("type", &Self::type).Field("value", &Self::value);
    // Animators find parameters by this hash, so it has to follow the name once that is loaded.
    type.AfterLoad([](Self& parameter) { parameter.nameHash = Animator::StringToHash(parameter.name); });
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& type) {
    type.Reader(&ReadCondition);
}

bool AnimatorCondition::Holds(double value) const {
    switch (mode) {
        case Mode::Equal:
            // Compares exactly. Integers are exact as doubles, but a float set to 0.1f widens to a
            // value slightly off the 0.1 read from content, so ranges suit fractions better.
            return value == threshold;
        case Mode::Less:
            return value < threshold;
        case Mode::Greater:
            return value > threshold;
        default:
            return value != threshold;
    }
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field("to", &AnimatorTransition::to).Field("when", &AnimatorTransition::when);
    type.Field("exitTime", &AnimatorTransition::exitTime).Field("duration", &AnimatorTransition::duration);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name).Field("clip", &AnimatorState::clip).Field("speed", &AnimatorState::speed);
    type.Field("behaviours", &AnimatorState::behaviours).Field("transitions", &AnimatorState::transitions);
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
    type.Field("states", &AnimatorLayer::states).Field("anyState", &AnimatorLayer::anyState);
}

int AnimatorLayer::IndexOf(std::string_view state) const {
    // If two states share a name, the first one is found and the other cannot be reached by name.
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    return found != states.end() ? static_cast<int>(found - states.begin()) : -1;
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers);
    // Both shorthands go through `FirstLayer`, so whichever is read first creates the layer and
    // the other fills in the same one.
    type.Shorthand<std::vector<AnimatorState>>(
        "states", [](AnimatorController& self, const auto& states) { self.FirstLayer().states = states; });
    type.Shorthand<std::vector<AnimatorTransition>>("anyState", [](AnimatorController& self, const auto& transitions) {
        self.FirstLayer().anyState = transitions;
    });
}

AnimatorLayer& AnimatorController::FirstLayer() {
    // The reference is good only until `layers` grows.
    return layers.empty() ? layers.emplace_back() : layers.front();
}

void AnimatorController::OnEnable() {
    for (const AnimatorLayer& layer : layers) {
        CheckTransitions(*this, layer, layer.anyState);
        for (const AnimatorState& state : layer.states) {
            CheckTransitions(*this, layer, state.transitions);
        }
    }
}

void AnimatorOverrideController::Describe(TypeBuilder<AnimatorOverrideController>& type) {
    type.Field("controller", &AnimatorOverrideController::controller);
    type.Field("overrides", &AnimatorOverrideController::overrides);
}

// Tries the state's name, then the name of its own clip, then the wrapped controller. For state
// "Idle" with clip "Breathe", an override for "Idle" beats one for "Breathe". Wrapped overrides
// are asked the same way, so the outermost match wins. An entry that holds null counts as a match
// and leaves the state without a clip. The last step needs `controller` to be set.
AnimationClip* AnimatorOverrideController::ClipOf(const AnimatorState& state) const {
    auto found = overrides.find(state.name);
    if (found == overrides.end() && state.clip) {
        found = overrides.find(state.clip->Name());
    }
    return found != overrides.end() ? found->second.Get() : controller->ClipOf(state);
}

}  // namespace Engine
