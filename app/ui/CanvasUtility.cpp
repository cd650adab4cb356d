#include "app/ui/CanvasUtility.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/canvas/Canvas.h"

namespace QBGame {

int CanvasUtility::ConvertSortingLayer(ECanvasSortingLayer layer, int order) {
    if (order < c_MinOrder || order > c_MaxOrder) {
        Engine::Log::Error(fmt::format("Sorting order is limited between {} and {}", c_MinOrder, c_MaxOrder));
        order = std::clamp(order, c_MinOrder, c_MaxOrder);
    }
    const int layerIndex = static_cast<int>(layer);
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

}  // namespace QBGame
