/*
 * Keeps the managers initializer on this object in step with the edition chosen in Main. Awake
 * subscribes to the version change and OnDestroy takes the same handler off again, so no call
 * reaches a destroyed wrapper. In between, each change reads the chosen edition anew and makes the
 * object match it.
 */
#include "app/edition/ManagersInitializer_VersionWrapper.h"

#include "app/edition/ManagersInitializer.h"
#include "app/main/Main.h"

namespace QBGame {
namespace {

const Engine::Registered<ManagersInitializer_VersionWrapper> c_ManagersInitializerWrapperType(
    "QBGame.ManagersInitializer_VersionWrapper");

}  // namespace

void ManagersInitializer_VersionWrapper::Describe(Engine::TypeBuilder<ManagersInitializer_VersionWrapper>& /*type*/) {}

void ManagersInitializer_VersionWrapper::Awake() {
    QBBehaviour::Awake();
    Main::OnVersionChange().Subscribe(this, &ManagersInitializer_VersionWrapper::OnVersionChange);
}

void ManagersInitializer_VersionWrapper::OnDestroy() {
    Main::OnVersionChange().Unsubscribe(this, &ManagersInitializer_VersionWrapper::OnVersionChange);
    QBBehaviour::OnDestroy();
}

void ManagersInitializer_VersionWrapper::OnVersionChange() {
    const std::optional<Engine::Edition> chosen = Main::ChosenEdition();
    if (!chosen) {
        return;
    }
    bool present = false;
    // With 2025 chosen and only a 2024 initializer here, that one is destroyed, present stays
    // false and a 2025 one is added.
    for (const Engine::Ref<ManagersInitializer>& initializer : GetGameObject()->GetComponents<ManagersInitializer>()) {
        if (initializer->GetEdition() == *chosen) {
            present = true;
        } else {
            Engine::Destroy(initializer.Get());
        }
    }
    if (!present) {
        GetGameObject()->AddComponent<ManagersInitializer>(*chosen);
    }
}

}  // namespace QBGame
