/*
 * Resolves a layer and an order from configured values, from the canvas above, or from a mix of
 * both, and leaves their use to the subclass's ApplySortingLayer. Start applies the place once and
 * subscribes to UI camera changes, which apply it again until OnDestroy. GetSorting is the common
 * step behind the getters; the engine variants turn its result into what a renderer takes.
 */
#include "app/toolkit/sorting/ChangeSortingLayer.h"

#include "app/template/camera/CameraController.h"
#include "app/ui/CanvasUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace QBGame::UI::Utils {

void ChangeSortingLayer::Describe(Engine::TypeBuilder<ChangeSortingLayer>& type) {
    type.Field("m_InheritSortingLayer", &ChangeSortingLayer::m_InheritSortingLayer);
    type.Field("m_InheritSortingOrder", &ChangeSortingLayer::m_InheritSortingOrder);
    type.Field("m_RelativeSortingOrder", &ChangeSortingLayer::m_RelativeSortingOrder);
    type.Field("m_SortingLayer", &ChangeSortingLayer::m_SortingLayer);
    type.Field("m_SortingOrder", &ChangeSortingLayer::m_SortingOrder);
    type.Field("m_ApplyOnChildren", &ChangeSortingLayer::m_ApplyOnChildren);
    type.Method("ApplySortingLayer", &ChangeSortingLayer::ApplySortingLayer);
}

void ChangeSortingLayer::Start() {
    QBBehaviour::Start();
    Gameplay::CameraController::OnUICameraChanged().Subscribe(this, &ChangeSortingLayer::OnUICameraChanged);
    ApplySortingLayer();
    // Disabling ends the per-frame work only. The camera subscription stays, so the place is still
    // applied again later.
    SetEnabled(false);
}

void ChangeSortingLayer::OnDestroy() {
    QBBehaviour::OnDestroy();
    // The event outlives this object, so the handler has to be removed before the object goes.
    Gameplay::CameraController::OnUICameraChanged().Unsubscribe(this, &ChangeSortingLayer::OnUICameraChanged);
}

void ChangeSortingLayer::OnUICameraChanged(Engine::Camera* /*camera*/) {
    ApplySortingLayer();
}

int ChangeSortingLayer::GetInheritedSortingLayer(int& order) const {
    // The stored pair holds the layer first and the order second.
    if (m_Inherited) {
        order = m_Inherited->second;
        return m_Inherited->first;
    }
    // Set before the search so that an object with no canvas above gets layer 0 and order 0.
    order = 0;
    const Engine::Ref<Engine::Canvas> canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>();
    if (!canvas) {
        return 0;
    }
    ECanvasSortingLayer layer = ECanvasSortingLayer::Default;
    if (!CanvasUtility::TryConvertSortingLayer(canvas->SortingOrder(), layer, order)) {
        return 0;
    }
    return static_cast<int>(layer);
}

bool ChangeSortingLayer::GetSorting(int& layer, int& order) const {
    int inheritedLayer = 0;
    int inheritedOrder = 0;
    if (m_InheritSortingLayer || m_InheritSortingOrder) {
        inheritedLayer = GetInheritedSortingLayer(inheritedOrder);
    }
    // Layer and order are chosen independently, so an inherited layer can go with a fixed order.
    // The relative value counts only for an inherited order: 10 inherited with 5 relative gives
    // 15.
    layer = m_InheritSortingLayer ? inheritedLayer : m_SortingLayer;
    order = m_InheritSortingOrder ? inheritedOrder + m_RelativeSortingOrder : m_SortingOrder;
    return true;
}

int ChangeSortingLayer::GetSortingLayer() const {
    int layer = 0;
    int order = 0;
    GetSorting(layer, order);
    return layer;
}

int ChangeSortingLayer::GetSortingOrder() const {
    int layer = 0;
    int order = 0;
    GetSorting(layer, order);
    return order;
}

std::string ChangeSortingLayer::GetEngineSortingLayer() const {
    const Engine::Canvas* root = CanvasUtility::RootCanvas(GetGameObject());
    return root ? root->SortingLayerName() : std::string("Default");
}

int ChangeSortingLayer::GetEngineSortingOrder() const {
    int layer = 0;
    int order = 0;
    GetSorting(layer, order);
    // Folds layer and order into the single number that a renderer sorts by.
    return CanvasUtility::ConvertSortingLayer(static_cast<ECanvasSortingLayer>(layer), order);
}

}  // namespace QBGame::UI::Utils
