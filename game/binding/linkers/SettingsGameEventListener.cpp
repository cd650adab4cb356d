/*
 * Collects the term linkers on request and subscribes a push of each active one to `Responds`,
 * which the base class raises with the event.
 */
#include "game/binding/linkers/SettingsGameEventListener.h"

#include "engine/scene/Scenes.h"

namespace Quorvel::Event {
namespace {

const Engine::Registered<SettingsGameEventListener> c_SettingsGameEventListenerType(
    "ZR2025.Quorvel.Event.SettingsGameEventListener");

}  // namespace

void SettingsGameEventListener::Describe(Engine::TypeBuilder<SettingsGameEventListener>& type) {
    type.Field("termLinkers", &SettingsGameEventListener::termLinkers);
    type.Method("FindAllTermLinker", &SettingsGameEventListener::FindAllTermLinker);
}

void SettingsGameEventListener::FindAllTermLinker() {
    termLinkers = Engine::FindObjectsOfType<DataAssets::Variables::TermLinker>(true);
    // Cleared before subscribing, so that a second collection does not push a linker twice.
    Responds.Clear();
    for (const Engine::Ref<DataAssets::Variables::TermLinker>& linker : termLinkers) {
        // Activity is tested at collection only: a linker enabled later waits for the next
        // collection. Skipped linkers stay in `termLinkers`.
        if (!linker || !linker->IsActiveAndEnabled()) {
            continue;
        }
        // Bound to the linker, so that the call ends with it.
        Engine::Ref<DataAssets::Variables::TermLinker> target = linker;
        Responds.Subscribe(linker.Get(), [target] {
            if (target) {
                target->UpdateLinks();
            }
        });
    }
}

}  // namespace Quorvel::Event
