#pragma once

#include "app/ui/ECanvasSortingLayer.h"

#include "engine/core/math/Vector.h"

namespace Engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace QBGame {

/// Packs a sorting layer of the app and an order inside it into the engine's one 16-bit sorting number: layer L is
/// centred on -26811 + 5957 L, with orders from -2978 to 2978 around it.
class CanvasUtility {
public:
    static constexpr int c_MinEngineSortingOrder = -32768;
    static constexpr int c_MaxEngineSortingOrder = 32767;
    static constexpr int c_DeltaEngineSortingOrder = 65535;
    static constexpr int c_DeltaPerECanvasSortingLayer = 5957;
    static constexpr int c_MinOrder = -2978;
    static constexpr int c_MaxOrder = 2978;

    /// An order outside the layer's range is logged and clamped.
    static int ConvertSortingLayer(ECanvasSortingLayer layer, int order);
    /// Always true; a number outside the engine's range is logged and clamped.
    static bool TryConvertSortingLayer(int engineSortingOrder, ECanvasSortingLayer& layer, int& order);
    /// Gives the object a canvas of its own (and a raycaster) that sorts at that place.
    static void SetSortingOrder(Engine::GameObject* root, ECanvasSortingLayer layer, int order);
    /// Null when the object is under no canvas.
    static Engine::Canvas* RootCanvas(Engine::GameObject* object);
    /// The chosen edition's game canvas, from its template game manager; null without one.
    static Engine::Canvas* GameCanvas();
    /// Where a world position falls in the canvas rectangle, from its pivot.
    static Engine::Vector2 WorldToCanvasPosition(const Engine::RectTransform& canvasRect, const Engine::Camera& camera,
                                                 const Engine::Vector3& position);
    /// Without a canvas, the game canvas's.
    static Engine::Vector3 WorldToScreenPoint(const Engine::Canvas* canvas, const Engine::Vector3& position);
    static Engine::Vector3 ScreenToWorldPoint(const Engine::Canvas* canvas, Engine::Vector3 position);
};

}  // namespace QBGame
