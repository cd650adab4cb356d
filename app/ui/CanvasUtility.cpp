/*
 * Maps between the app's layer-and-order pairs and single engine sorting numbers, and converts
 * positions between world, screen and canvas space. Both sorting directions share one formula: the
 * way back finds the nearest layer centre and subtracts it, calling the forward conversion with
 * order 0. The two screen point conversions accept a null canvas and then work from the game
 * canvas or the UI camera; with no camera they return the position unprojected. Nothing is kept
 * between calls.
 */
#include "app/ui/CanvasUtility.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/main/Main.h"
#include "app/template/camera/CameraController.h"
#include "app/template/game/QBGameManager.h"
#include "engine/core/log/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"

namespace QBGame {

int CanvasUtility::ConvertSortingLayer(ECanvasSortingLayer layer, int order) {
    if (order < c_MinOrder || order > c_MaxOrder) {
        Engine::Log::Error(fmt::format("Sorting order is limited between {} and {}", c_MinOrder, c_MaxOrder));
        order = std::clamp(order, c_MinOrder, c_MaxOrder);
    }
    const int layerIndex = static_cast<int>(layer);
    // A layer's band is 2 * 2978 + 1 = 5957 numbers wide, so neighbours touch without overlapping:
    // Default ends at -26811 + 2978 = -23833 and SideMenu starts at -20854 - 2978 = -23832. The
    // order limits and the step must change together.
    return order + c_DeltaPerECanvasSortingLayer * (layerIndex + 1) + c_MinEngineSortingOrder;
}

bool CanvasUtility::TryConvertSortingLayer(int engineSortingOrder, ECanvasSortingLayer& layer, int& order) {
    if (engineSortingOrder < c_MinEngineSortingOrder || engineSortingOrder > c_MaxEngineSortingOrder) {
        Engine::Log::Error(fmt::format("engine sortingOrder is limited between {} and {}", c_MinEngineSortingOrder,
                                       c_MaxEngineSortingOrder));
        engineSortingOrder = std::clamp(engineSortingOrder, c_MinEngineSortingOrder, c_MaxEngineSortingOrder);
    }
    const float position = static_cast<float>(engineSortingOrder - c_MinEngineSortingOrder) /
                           static_cast<float>(c_DeltaPerECanvasSortingLayer);
    // For 20850 this is 53618 / 5957 - 1, about 8.001, so layer 8 (ImportantUI), whose centre is
    // 20845, and order 5. An order of at most 2978 is less than half a step, so rounding cannot
    // slip to the neighbouring layer.
    const int index = static_cast<int>(Engine::Mathf::RoundHalfEven(position - 1.0f));
    layer = static_cast<ECanvasSortingLayer>(index);
    order = engineSortingOrder - ConvertSortingLayer(layer, 0);
    return true;
}

void CanvasUtility::SetSortingOrder(Engine::GameObject* root, ECanvasSortingLayer layer, int order) {
    if (!root) {
        return;
    }
    const Engine::Ref<Engine::Canvas> canvas = root->GetOrAddComponent<Engine::Canvas>();
    root->GetOrAddComponent<Engine::GraphicRaycaster>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(ConvertSortingLayer(layer, order));
    // A nested canvas takes over its root's sorting layer name; a canvas that is its own root
    // keeps the name it has.
    if (const Engine::Canvas* rootCanvas = canvas->RootCanvas(); rootCanvas && rootCanvas != canvas.Get()) {
        canvas->SetSortingLayerName(rootCanvas->SortingLayerName());
    }
}

Engine::Canvas* CanvasUtility::RootCanvas(Engine::GameObject* object) {
    if (!object) {
        return nullptr;
    }
    const Engine::Ref<Engine::Canvas> canvas = object->GetComponentInParent<Engine::Canvas>(true);
    return canvas ? canvas->RootCanvas() : nullptr;
}

Engine::Canvas* CanvasUtility::GameCanvas() {
    const std::optional<Engine::Edition> edition = Main::ChosenEdition();
    if (!edition) {
        return nullptr;
    }
    const Engine::Ref<Gameplay::QBGameManager> game = Gameplay::QBGameManager::Instance(*edition);
    return game ? game->GameCanvas().Get() : nullptr;
}

Engine::Vector2 CanvasUtility::WorldToCanvasPosition(const Engine::RectTransform& canvasRect,
                                                     const Engine::Camera& camera, const Engine::Vector3& position) {
    const Engine::Vector3 viewport = camera.WorldToViewportPoint(position);
    const Engine::Vector2 size = canvasRect.Size();
    const Engine::Vector2 pivot = canvasRect.Pivot();
    // With a width of 1000, a pivot of 0.5 and a viewport x of 0.75, x is 750 - 500 = 250, to the
    // right of the pivot.
    return {viewport.x * size.x - size.x * pivot.x, viewport.y * size.y - size.y * pivot.y};
}

Engine::Vector3 CanvasUtility::WorldToScreenPoint(const Engine::Canvas* canvas, const Engine::Vector3& position) {
    if (!canvas) {
        canvas = GameCanvas();
    }
    const Engine::Camera* camera = canvas ? canvas->WorldCamera().Get() : nullptr;
    // The camera is null whenever the canvas is, so the first test also guards the canvas access
    // in the second.
    if (!camera || canvas->GetRenderMode() == Engine::RenderMode::Overlay) {
        // The screen is the world of an overlay canvas.
        return {position.x, position.y, 0.0f};
    }
    Engine::Vector3 point = camera->WorldToScreenPoint(position);
    point.z = canvas->PlaneDistance();
    return point;
}

Engine::Vector3 CanvasUtility::ScreenToWorldPoint(const Engine::Canvas* canvas, Engine::Vector3 position) {
    const bool given = canvas != nullptr;
    if (!canvas) {
        canvas = GameCanvas();
    }
    const Engine::Ref<Engine::Camera> camera =
        given && canvas ? canvas->WorldCamera() : Gameplay::CameraController::UICamera();
    if (!camera) {
        return position;
    }
    // A depth of exactly 0 counts as not set and becomes the plane distance, but only for a canvas
    // the caller passed in; otherwise z goes to the camera as it came.
    if (given && position.z == 0.0f) {
        position.z = canvas->PlaneDistance();
    }
    return camera->ScreenToWorldPoint(position);
}

}  // namespace QBGame
