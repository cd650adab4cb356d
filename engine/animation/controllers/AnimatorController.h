#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/controllers/StateMachineBehaviour.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// In content `[name, type]` or `[name, type, value]`.
struct AnimatorControllerParameter {
    static void Describe(TypeBuilder<AnimatorControllerParameter>& type);

    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    double value = 0.0;
    int nameHash = 0;
};

/// In content "Open", "not Open", or a comparison such as "Score > 2" with one of ==, !=, < and >.
struct AnimatorCondition {
    static void Describe(TypeBuilder<AnimatorCondition>& type);

    enum class Mode { NotEqual, Equal, Less, Greater };

    bool Holds(double value) const;

    std::string parameter;
    Mode mode = Mode::NotEqual;
    double threshold = 0.0;
};

struct AnimatorTransition {
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    std::string to;
    std::vector<AnimatorCondition> when;  ///< all must hold
    std::optional<float> exitTime;        ///< not before this normalised time; 1 when there is no condition either
    float duration = 0.0f;                ///< of the blend, in seconds
};

struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string name;
    Ref<AnimationClip> clip;  ///< without one the state lasts a second and shows the rest pose
    float speed = 1.0f;
    std::vector<Ref<StateMachineBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;
};

/// States of which one plays at a time, at first the first.
struct AnimatorLayer {
    static void Describe(TypeBuilder<AnimatorLayer>& type);

    /// -1 when there is none.
    int IndexOf(std::string_view state) const;

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;  ///< tried first, from every state but their own target
};

class AnimatorController;

/// What an animator runs: a controller, or one with other clips.
class RuntimeAnimatorController : public DataAsset {
public:
    virtual AnimatorController* Graph() = 0;
    virtual AnimationClip* ClipOf(const AnimatorState& state) const { return state.clip; }
};

/// Parameters and layers of states. In content the first layer's `states` and `anyState` may stand at the top. Layers
/// play side by side and should animate different fields.
class AnimatorController : public RuntimeAnimatorController {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    AnimatorController* Graph() override { return this; }

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorLayer> layers;

private:
    AnimatorLayer& FirstLayer();

    /// Reports transitions to unknown states and conditions on unknown parameters.
    void OnEnable() override;
};

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    static void Describe(TypeBuilder<AnimatorOverrideController>& type);

    AnimatorController* Graph() override { return controller ? controller->Graph() : nullptr; }
    AnimationClip* ClipOf(const AnimatorState& state) const override;

    Ref<RuntimeAnimatorController> controller;
    std::map<std::string, Ref<AnimationClip>> overrides;  ///< by the name of the state or of its clip
};

}  // namespace Engine
