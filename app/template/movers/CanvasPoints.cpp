/*
 * Maps points between world and screen, where z carries the depth in front of the camera.
 * WorldToScreenPoint puts the canvas's plane distance into z, which is the depth
 * ScreenToWorldPoint needs to land on the canvas plane again.
 */
#include "app/template/movers/CanvasPoints.h"

#include "app/template/camera/CameraController.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace QBGame::UI::CanvasPoints {

Engine::Vector3 WorldToScreenPoint(const Engine::Canvas* canvas, Engine::Vector3 world) {
    if (canvas == nullptr || !canvas->WorldCamera() || canvas->GetRenderMode() == Engine::RenderMode::Overlay) {
        return {world.x, world.y, 0.0f};
    }
    const Engine::Vector3 screen = canvas->WorldCamera()->WorldToScreenPoint(world);
    return {screen.x, screen.y, canvas->PlaneDistance()};
}

Engine::Vector3 ScreenToWorldPoint(const Engine::Canvas* canvas, Engine::Vector3 screen) {
    const Engine::Ref<Engine::Camera> camera =
        canvas != nullptr ? canvas->WorldCamera() : Gameplay::CameraController::UICamera();
    if (!camera) {
        return screen;
    }
    // A z of 0 would mean a point at the camera itself. Without a canvas there is no plane
    // distance to use, so z stays 0.
    if (screen.z == 0.0f && canvas != nullptr) {
        screen.z = canvas->PlaneDistance();
    }
    return camera->ScreenToWorldPoint(screen);
}

}  // namespace QBGame::UI::CanvasPoints
