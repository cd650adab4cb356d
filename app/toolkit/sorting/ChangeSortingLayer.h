#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/object/QBBehaviour.h"

namespace Engine {
class Camera;
}

namespace QBGame::UI::Utils {

/// Works out a place in the app's draw order, a canvas sorting layer and an order in it, fixed or relative to the
/// canvas above; a subclass applies it when it starts and at every change of the UI camera, then rests.
class ChangeSortingLayer : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ChangeSortingLayer>& type);

    /// The layer of the nearest canvas, on this object or above; its order through `order`.
    int GetInheritedSortingLayer(int& order) const;
    int GetSortingLayer() const;
    int GetSortingOrder() const;
    bool GetSorting(int& layer, int& order) const;
    /// The sorting layer name of the root canvas above.
    std::string GetEngineSortingLayer() const;
    int GetEngineSortingOrder() const;

    virtual void ApplySortingLayer() = 0;

protected:
    void Start() override;
    void OnDestroy() override;

    bool m_InheritSortingLayer = true;
    bool m_InheritSortingOrder = true;
    int m_RelativeSortingOrder = 0;
    int m_SortingLayer = 0;
    int m_SortingOrder = 0;
    bool m_ApplyOnChildren = false;

    /// Once set, the inherited place is read from here instead of from the canvas.
    std::optional<std::pair<int, int>> m_Inherited;

private:
    void OnUICameraChanged(Engine::Camera* camera);
};

}  // namespace QBGame::UI::Utils
