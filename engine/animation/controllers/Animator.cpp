/*
 * Keeps the parameter values of one object and drives a player for each layer of its controller.
 * Layer players are built on first use and dropped when the controller changes, while parameters
 * are a private copy of the controller's defaults. Every frame the animation phase calls
 * `Advance`, which moves the layers on in order; they read the parameters back through `ValueOf`
 * and clear used triggers through `ConsumeTrigger`. State behaviours run inside that call and may
 * change the controller, so the layer list is held by a shared pointer while it is in use.
 */
#include "engine/animation/controllers/Animator.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>

#include "engine/animation/controllers/LayerPlayer.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/Frame.h"
#include "engine/core/time/Time.h"

namespace Engine {
namespace {

const Registered<Animator> c_AnimatorType;

void WarnOfParameter(const Animator& animator, AnimatorParameterId id) {
    // Without a controller there are no parameters at all, so every lookup would fail; that case
    // stays silent.
    if (animator.Controller()) {
        const std::string name = id.name.empty() ? fmt::format("Hash {}", id.hash) : std::string(id.name);
        Log::Warning(fmt::format("Parameter '{}' does not exist.", name), &animator);
    }
}

}  // namespace

// The name is only a view, so the text must outlive the id.
AnimatorParameterId::AnimatorParameterId(std::string_view name) : hash(Animator::StringToHash(name)), name(name) {}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Property("controller", &Animator::Controller, &Animator::SetController);
    type.Field("speed", &Animator::m_Speed).Field("unscaledTime", &Animator::m_UnscaledTime);
    type.MethodWith<std::string>("SetTrigger", &Animator::SetTrigger);
    type.MethodWith<std::string>("ResetTrigger", &Animator::ResetTrigger);
    type.MethodWith<std::string>("Play", [](Animator& animator, const std::string& state) { animator.Play(state); });
    type.Method("Rebind", &Animator::Rebind);
}

int Animator::StringToHash(std::string_view name) {
    // The CRC-32 of the bytes, so case matters. The cast may make it negative.
    return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()));
}

void Animator::SetController(RuntimeAnimatorController* controller) {
    if (controller == m_Controller) {
        return;
    }
    // Copied before the reset below overwrites the list. Matching goes by name alone, so a value
    // carries over even if the type of the parameter differs.
    const std::vector<AnimatorControllerParameter> former = m_Parameters;
    // Puts the fields back first, since new layers take whatever they find in a field as its rest
    // value.
    Unbind();
    m_Controller = controller;
    ResetParameters();
    for (AnimatorControllerParameter& parameter : m_Parameters) {
        const auto same = std::ranges::find(former, parameter.name, &AnimatorControllerParameter::name);
        parameter.value = same != former.end() ? same->value : parameter.value;
    }
}

bool Animator::IsInitialized() const {
    return m_Controller && GetGameObject()->ActiveInHierarchy();
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const std::shared_ptr<Layers> layers = BoundLayers();
    for (int index = 0; index < std::ssize(*layers); ++index) {
        // Only records the request; the state is entered at the layer's next advance. With a
        // negative `layer` the search stops at the first layer that knows the state.
        if ((layer < 0 || layer == index) && (*layers)[index]->Request(state, normalizedTime)) {
            return;
        }
    }
    Log::Warning(fmt::format("State '{}' could not be found.", state), this);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    const std::shared_ptr<Layers> layers = BoundLayers();
    return layer >= 0 && layer < std::ssize(*layers) ? (*layers)[layer]->CurrentState() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) {
    const std::shared_ptr<Layers> layers = BoundLayers();
    return layer >= 0 && layer < std::ssize(*layers) && (*layers)[layer]->IsBlending();
}

void Animator::Rebind() {
    Unbind();
    ResetParameters();
}

void Animator::Advance(float seconds) {
    const std::shared_ptr<Layers> layers = BoundLayers();
    for (const std::unique_ptr<LayerPlayer>& layer : *layers) {
        // A state behaviour may have replaced the layers during this loop. The local pointer keeps
        // the old ones alive until the loop ends, and this check stops those that have not yet
        // run.
        if (layers == m_Layers) {
            layer->Advance(seconds * m_Speed);
        }
    }
}

std::vector<Ref<StateMachineBehaviour>> Animator::Behaviours() {
    std::vector<Ref<StateMachineBehaviour>> all;
    for (const std::unique_ptr<LayerPlayer>& layer : *BoundLayers()) {
        std::ranges::copy(layer->Behaviours(), std::back_inserter(all));
    }
    return all;
}

void Animator::OnEnable() {
    Frame::On(FramePhase::Animation).Subscribe(this, &Animator::OnAnimationPhase);
}

void Animator::OnDisable() {
    Frame::On(FramePhase::Animation).Unsubscribe(this, &Animator::OnAnimationPhase);
    // Disabling just the component keeps states and parameters, so it resumes where it was. Only
    // an inactive object starts over.
    if (GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    ResetParameters();
    // The layers are kept, and with them the rest values found earlier. The list is null if
    // nothing has used it yet.
    for (size_t index = 0; m_Layers && index < m_Layers->size(); ++index) {
        (*m_Layers)[index]->Rewind();
    }
}

void Animator::TearDown() {
    Behaviour::TearDown();
    m_Layers.reset();
    m_Controller = nullptr;
}

double Animator::Get(AnimatorParameterId id) const {
    // Looks up by hash, so ids made from a name and from a number take the same path.
    const auto found = std::ranges::find(m_Parameters, id.hash, &AnimatorControllerParameter::nameHash);
    if (found == m_Parameters.end()) {
        WarnOfParameter(*this, id);
        return 0.0;
    }
    return found->value;
}

void Animator::Set(AnimatorParameterId id, double value) {
    const auto found = std::ranges::find(m_Parameters, id.hash, &AnimatorControllerParameter::nameHash);
    if (found == m_Parameters.end()) {
        WarnOfParameter(*this, id);
        return;
    }
    found->value = value;
}

// Gives 0 for an unknown name without a warning, as conditions are evaluated every frame and the
// controller reports such names when it is enabled.
double Animator::ValueOf(const std::string& parameter) const {
    const auto found = std::ranges::find(m_Parameters, parameter, &AnimatorControllerParameter::name);
    return found != m_Parameters.end() ? found->value : 0.0;
}

void Animator::ConsumeTrigger(const std::string& parameter) {
    const auto found = std::ranges::find(m_Parameters, parameter, &AnimatorControllerParameter::name);
    // A transition passes in the parameters of all its conditions; booleans and numbers must keep
    // their values.
    if (found != m_Parameters.end() && found->type == AnimatorControllerParameterType::Trigger) {
        found->value = 0.0;
    }
}

void Animator::ResetParameters() {
    const AnimatorController* graph = m_Controller ? m_Controller->Graph() : nullptr;
    // A copy, so that changes made by one animator do not reach the shared controller.
    m_Parameters = graph != nullptr ? graph->parameters : std::vector<AnimatorControllerParameter>();
}

std::shared_ptr<Animator::Layers> Animator::BoundLayers() {
    if (!m_Layers) {
        // Stored even when there is no graph, so an empty list counts as bound and is not built
        // again until `Unbind` or `TearDown` drops it.
        m_Layers = std::make_shared<Layers>();
        const AnimatorController* graph = m_Controller ? m_Controller->Graph() : nullptr;
        for (int index = 0; graph != nullptr && index < std::ssize(graph->layers); ++index) {
            m_Layers->push_back(std::make_unique<LayerPlayer>(*this, *m_Controller, index));
        }
    }
    return m_Layers;
}

void Animator::Unbind() {
    // The member is cleared before the fields are restored, which is also how a running `Advance`
    // notices the change.
    if (const std::shared_ptr<Layers> layers = std::exchange(m_Layers, nullptr)) {
        for (const std::unique_ptr<LayerPlayer>& layer : *layers) {
            layer->RestoreRestPose();
        }
    }
}

void Animator::OnAnimationPhase() {
    if (IsActiveAndEnabled()) {
        Log::Guarded([this] { Advance(m_UnscaledTime ? Time::UnscaledDelta() : Time::Delta()); }, this);
    }
}

}  // namespace Engine
