/*
 * Holds the part of VersionWrapper that does not depend on its type parameter, and registers the
 * wrappers for the managers initializer and the menu manager. The template passes its type as
 * TypeInfo, so one swap serves both, and only this side needs Main.
 */
#include "app/edition/VersionWrapper.h"

#include "app/edition/ManagersInitializer.h"
#include "app/main/Main.h"
#include "app/template/scenes/MenuManager.h"

namespace QBGame {

using ManagersInitializer_VersionWrapper = VersionWrapper<ManagersInitializer>;
using MenuManager_VersionWrapper = VersionWrapper<Gameplay::MenuManager>;

namespace {

const Engine::Registered<ManagersInitializer_VersionWrapper> c_ManagersInitializerWrapperType(
    "QBGame.ManagersInitializer_VersionWrapper");
const Engine::Registered<MenuManager_VersionWrapper> c_MenuManagerWrapperType("QBGame.MenuManager_VersionWrapper");

}  // namespace

void Detail::SwapForChosenEdition(Engine::GameObject& object, const Engine::TypeInfo& type) {
    const std::optional<Engine::Edition> chosen = Main::ChosenEdition();
    if (!chosen) {
        return;
    }
    bool present = false;
    // The walk goes over a copy of the list, so destroying a component cannot disturb it.
    for (Engine::Component* component : std::vector(object.Components())) {
        if (!component->GetType().IsA(type)) {
            continue;
        }
        if (component->GetEdition() == *chosen) {
            present = true;
        } else {
            Engine::Destroy(component);
        }
    }
    if (!present) {
        object.AddComponent(type, *chosen);
    }
}

void Detail::SubscribeToVersionChange(ZADidaz::QBBehaviour& wrapper, std::function<void()> onChange) {
    Main::OnVersionChange().Subscribe(&wrapper, std::move(onChange));
}

void Detail::UnsubscribeFromVersionChange(ZADidaz::QBBehaviour& wrapper) {
    // The handler was stored as a std::function, which cannot be compared with another, so it is
    // removed by its owner.
    Main::OnVersionChange().UnsubscribeAll(&wrapper);
}

}  // namespace QBGame
