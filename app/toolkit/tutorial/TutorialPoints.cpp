/*
 * Converts tutorial points between screen pixels and world positions on the game canvas. The
 * canvas is looked up afresh on each call through the game manager, so no pointer is kept from one
 * call to the next. Both conversions hand their input back when there is no canvas.
 */
#include "app/toolkit/tutorial/TutorialPoints.h"

#include "app/template/camera/CameraController.h"
#include "app/template/game/QBGameManager.h"
#include "app/ui/CanvasUtility.h"
#include "engine/core/device/Device.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace QBGame::UI::Tutorial {
namespace {

/// The camera that draws the canvas: its own, else the template's game camera; null for one drawn over the screen.
Engine::Camera* CameraOf(const Engine::Canvas& canvas) {
    if (canvas.GetRenderMode() == Engine::RenderMode::Overlay) {
        return nullptr;
    }
    if (Engine::Camera* camera = canvas.WorldCamera()) {
        return camera;
    }
    return Gameplay::CameraController::Camera();
}

}  // namespace

Engine::Canvas* GameCanvas() {
    const Engine::Ref<Gameplay::QBGameManager> manager = Gameplay::QBGameManager::Instance();
    return manager ? manager->GameCanvas().Get() : nullptr;
}

Engine::Vector3 ScreenToWorld(Engine::Vector3 screen) {
    const Engine::Canvas* canvas = GameCanvas();
    return canvas ? CanvasUtility::ScreenToWorldPoint(canvas, screen) : screen;
}

Engine::Vector3 WorldToScreen(Engine::Vector3 world) {
    const Engine::Canvas* canvas = GameCanvas();
    if (canvas == nullptr) {
        return world;
    }
    Engine::Camera* camera = CameraOf(*canvas);
    // Without a camera the canvas lies directly over the screen, so its world x and y already
    // serve as pixels and only z is dropped.
    const Engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y, 0.0f};
}

Engine::Vector3 ScreenCenter() {
    const Engine::Vector2Int size = Engine::Device::Profile().ScreenSize;
    // Dividing by a float keeps the half pixel of an odd size: a width of 1125 gives 562.5.
    return {size.x / 2.0f, size.y / 2.0f, 0.0f};
}

}  // namespace QBGame::UI::Tutorial
