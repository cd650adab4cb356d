/*
 * Moves between the menu and the scenes. Show sets the edition and opens one or the other, and
 * leaves callbacks on the menu's events or on the way back's layer. Those callbacks end in GoTo,
 * which calls Show again with a new place. Edition and scroll position travel inside that place,
 * so nothing here has to remember them between moves.
 */
#include "tools/gallery/engine/menu/Shell.h"

#include "engine/content/Assets.h"
#include "engine/core/object/Frame.h"
#include "engine/platform/Host.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "tools/gallery/engine/catalog/Catalog.h"
#include "tools/gallery/engine/menu/Menu.h"
#include "tools/gallery/engine/menu/WayOut.h"

namespace Gallery {
namespace {

using Engine::Edition;

void GoTo(const Place& place) {
    // The place is captured by value, as this runs after the caller's copy may be gone. A scene
    // that does not open leads to the menu, with the edition and scroll position kept.
    const auto show = [place] {
        if (!Show(place)) {
            Show({.Edition = place.Edition, .MenuScroll = place.MenuScroll});
        }
    };
    if (Engine::Host::CurrentWindow()) {
        Engine::Host::Restart(show);
    } else {
        // Posted instead of called, because the move starts inside an event handler of the very
        // menu or layer that it replaces.
        Engine::Frame::Post(show);
    }
}

bool ShowMenu(const Place& place) {
    if (!Engine::Scenes::Load("gallery/Menu")) {
        return false;
    }
    Catalog::EnsureEventSystem();
    Menu* menu = Engine::FindObjectOfType<Menu>();
    menu->ScrollView()->SetVerticalNormalizedPosition(place.MenuScroll);
    // The scroll position is read at the pick, not now, so that coming back lands where the user
    // had scrolled to.
    const auto go = [menu](const std::string& scene, Edition edition) {
        GoTo({scene, edition, menu->ScrollView()->VerticalNormalizedPosition()});
    };
    const Edition other = place.Edition == Edition::ZR2024 ? Edition::ZR2025 : Edition::ZR2024;
    menu->OnScenePicked.Subscribe(menu, [go, place](const std::string& scene) { go(scene, place.Edition); });
    // An empty scene name stands for the menu, so this shows the menu again in the other edition.
    menu->OnOtherEditionPicked.Subscribe(menu, [go, other] { go({}, other); });
    return true;
}

void AddWayBack(const Place& place) {
    const auto layer = Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>("gallery/WayBack"));
    // The layer outlasts scene loads, so a scene that loads another keeps its way back. That is
    // why leaving has to destroy the layer itself.
    Engine::DontDestroyOnLoad(layer);
    const Engine::Ref<WayOut> out = layer->AddComponent<WayOut>();
    out->SetLeave([layer, place] {
        Engine::Destroy(layer);
        GoTo({.Edition = place.Edition, .MenuScroll = place.MenuScroll});
    });
    layer->GetComponentInChildren<Engine::Button>()->OnClick.Subscribe(out.Get(), [out] { out->Leave(); });
}

}  // namespace

bool Show(const Place& place) {
    // Set before anything loads, so that the menu or scene is made in this edition.
    Engine::SetActiveEdition(place.Edition);
    if (place.Scene.empty()) {
        return ShowMenu(place);
    }
    if (!Catalog::Open(place.Scene)) {
        return false;
    }
    // A scene may have made its own edition the active one; the way back keeps the look of the edition picked.
    const Engine::EditionScope scope(place.Edition);
    AddWayBack(place);
    return true;
}

}  // namespace Gallery
