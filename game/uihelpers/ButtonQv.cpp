#include "game/uihelpers/ButtonQv.h"

#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/behaviours/ButtonHoveredSmb.h"
#include "game/behaviours/ButtonPressedSmb.h"

namespace Quorvel::UI {
namespace {

const Engine::Registered<ButtonQv> c_ButtonQvType("Quorvel.UI.ButtonQv");

}  // namespace

void ButtonQv::Describe(Engine::TypeBuilder<ButtonQv>& type) {
    type.Field("animator", &ButtonQv::animator);
    type.Field("button", &ButtonQv::button);
    type.Method("InitQv", &ButtonQv::InitQv);
}

Engine::Ref<Engine::Button> ButtonQv::Button() {
    if (!button) {
        button = GetGameObject()->GetComponent<Engine::Button>();
    }
    return button;
}

void ButtonQv::InitQv() {
    const Engine::Ref<ButtonPressedSmb> pressed = animator ? animator->GetBehaviour<ButtonPressedSmb>() : nullptr;
    if (!pressed) {
        Engine::Log::Error("No ButtonPressedSmb on this ButtonQv", this);
        return;
    }
    pressed->SetEngineEvent(std::make_shared<Engine::BoundEvent<>>());
    if (const Engine::Ref<ButtonHoveredSmb> hovered = animator->GetBehaviour<ButtonHoveredSmb>()) {
        hovered->SetEngineEvent(std::make_shared<Engine::BoundEvent<>>());
    }
}

namespace {

/// Before InitQv, or when content bound none, the behaviour has no event yet: the listener starts one.
template <class TBehaviour>
Engine::BoundEvent<>& EventOf(TBehaviour& behaviour) {
    if (!behaviour.EngineEvent()) {
        behaviour.SetEngineEvent(std::make_shared<Engine::BoundEvent<>>());
    }
    return *behaviour.EngineEvent();
}

}  // namespace

/// Throws Engine::NullReferenceError without an animator or its pressed behaviour.
void ButtonQv::AddListener(std::function<void()> action) {
    EventOf(*animator->GetBehaviour<ButtonPressedSmb>()).Subscribe(this, std::move(action));
}

/// Throws Engine::NullReferenceError without an animator or its hovered behaviour.
void ButtonQv::AddHoverListener(std::function<void()> action) {
    EventOf(*animator->GetBehaviour<ButtonHoveredSmb>()).Subscribe(this, std::move(action));
}

}  // namespace Quorvel::UI
