/*
 * Reports the selection of the entry to its callback and shows or hides the whole object it sits
 * on.
 */
#include "avatar/profiles/zr2024/NewLookDisplay.h"

#include "engine/animation/controllers/Animator.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<NewLookDisplay> c_NewLookDisplayType("ZR2024.NewLookDisplay");

}  // namespace

void NewLookDisplay::Describe(Engine::TypeBuilder<NewLookDisplay>& type) {
    type.Field("button", &NewLookDisplay::button);
    type.Field("animator", &NewLookDisplay::animator);
}

void NewLookDisplay::Show(bool show) {
    GetGameObject()->SetActive(show);
}

void NewLookDisplay::OnSelect(Engine::BaseEventData& /*event*/) {
    // Calling an empty std::function throws std::bad_function_call, so a selection that arrives
    // before a handler is set is ignored.
    if (OnSelected) {
        OnSelected(this);
    }
}

}  // namespace Quorvel::ZR2024
