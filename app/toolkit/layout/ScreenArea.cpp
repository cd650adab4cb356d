/*
 * Gathers the screen measurements and the canvas scale that the layout components need to turn
 * pixels into canvas units.
 */
#include "app/toolkit/layout/ScreenArea.h"

#include "app/main/Main.h"
#include "engine/core/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace QBGame::UI::Utils {

ScreenArea ScreenArea::Of(const Engine::Component& component) {
    ScreenArea area;
    area.safeArea = Main::SafeArea();
    area.screen = Engine::Vector2(Engine::Device::Profile().ScreenSize);
    // The search starts at the component's own object; without a canvas the scale keeps its
    // default of 1, so pixels and units coincide.
    if (const Engine::Ref<Engine::Canvas> canvas = component.GetGameObject()->GetComponentInParent<Engine::Canvas>()) {
        area.scale = canvas->ScaleFactor();
    }
    return area;
}

}  // namespace QBGame::UI::Utils
