/*
 * Turns the guides of the active scene on or off when a screen layer asks for it. Awake registers
 * a handler with the layer hook for the object's edition; the handler finds that edition's active
 * scene and walks its root objects, calling Enable or Disable on each guide found.
 */
#include "avatar/guideswitch/AvatarGuidesSwitch.h"

#include "avatar/guide/AvatarGuide.h"
#include "avatar/guide/zr2024/AvatarGuide.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarGuidesSwitch> c_AvatarGuidesSwitchType("Quorvel.AvatarGuidesSwitch");

// Each edition has its own game manager. The result is null when that manager does not exist, and
// the switch then does nothing.
Engine::Scene* ActiveScene(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        const Engine::Ref<ZR2024::GameManager> game = ZR2024::GameManager::Instance();
        return game ? game->ActiveScene.Get() : nullptr;
    }
    const Engine::Ref<GameManager> game = GameManager::Instance();
    return game ? game->ActiveScene.Get() : nullptr;
}

// The two guide classes share no guide base, only the method names, hence the template. Their
// answers differ: a 2025 guide ignores a repeated request, while a 2024 guide announces itself
// again.
template <class Guide>
void SwitchGuides(const Engine::Scene& scene, bool enable) {
    for (const Engine::Ref<Engine::GameObject>& root : scene.Roots()) {
        if (!root) {
            continue;
        }
        // False leaves out inactive objects, so their guides keep their state.
        for (const Engine::Ref<Guide>& guide : root->GetComponentsInChildren<Guide>(false)) {
            if (!guide) {
                continue;
            }
            if (enable) {
                guide->Enable();
            } else {
                guide->Disable();
            }
        }
    }
}

}  // namespace

void AvatarGuidesSwitch::Describe(Engine::TypeBuilder<AvatarGuidesSwitch>& type) {
    type.Method("EnableAvatarGuides", &AvatarGuidesSwitch::EnableAvatarGuides);
}

void AvatarGuidesSwitch::Awake() {
    LayerHooks::SetAvatarGuides(GetEdition(), this, [this](bool enable) { EnableAvatarGuides(enable); });
}

void AvatarGuidesSwitch::EnableAvatarGuides(bool enable) {
    const Engine::Scene* scene = ActiveScene(GetEdition());
    if (scene == nullptr) {
        return;
    }
    if (GetEdition() == Engine::Edition::ZR2024) {
        // The 2024 guide's own enabling step, which its customisation variant replaces.
        SwitchGuides<ZR2024::AvatarGuide>(*scene, enable);
    } else {
        SwitchGuides<AvatarGuide>(*scene, enable);
    }
}

}  // namespace Quorvel
