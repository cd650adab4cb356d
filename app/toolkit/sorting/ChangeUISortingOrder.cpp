/*
 * Fixes the inherited layer and order at the first application, then sets the resolved place on
 * its own object. GetSorting reads the fixed pair from then on, so repeated applications do not
 * add the relative order twice.
 */
#include "app/toolkit/sorting/ChangeUISortingOrder.h"

#include "app/ui/CanvasUtility.h"

namespace QBGame::UI::Utils {
namespace {

const Engine::Registered<ChangeUISortingOrder> c_ChangeUISortingOrderType;

}  // namespace

void ChangeUISortingOrder::Describe(Engine::TypeBuilder<ChangeUISortingOrder>& /*type*/) {}

void ChangeUISortingOrder::ApplySortingLayer() {
    if (!m_Inherited) {
        int order = 0;
        const int layer = GetInheritedSortingLayer(order);
        m_Inherited = std::pair(layer, order);
    }
    int layer = 0;
    int order = 0;
    GetSorting(layer, order);
    CanvasUtility::SetSortingOrder(GetGameObject(), static_cast<ECanvasSortingLayer>(layer), order);
}

}  // namespace QBGame::UI::Utils
