/*
 * Forwards a selection to whoever set the callback, passing the entry itself, and switches the
 * entry's whole object on or off.
 */
#include "avatar/profiles/zr2024/NewProfileDisplay.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<NewProfileDisplay> c_NewProfileDisplayType("ZR2024.NewProfileDisplay");

}  // namespace

void NewProfileDisplay::Describe(Engine::TypeBuilder<NewProfileDisplay>& type) {
    type.Field("button", &NewProfileDisplay::button);
}

void NewProfileDisplay::Show(bool show) {
    GetGameObject()->SetActive(show);
}

void NewProfileDisplay::OnSelect(Engine::BaseEventData& /*event*/) {
    // With no handler set the selection is dropped, since an empty std::function cannot be called.
    if (OnSelected) {
        OnSelected(this);
    }
}

}  // namespace Quorvel::ZR2024
