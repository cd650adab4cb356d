#pragma once

#include <string>

#include "app/ui/ECanvasSortingLayer.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace QBGame {

/// Sets up a screen canvas: its packed sorting order, and, when the application asks for camera canvases, the
/// current UI camera at a plane distance of 100. It follows the UI camera as it changes. Main thread only.
class CanvasRenderModeSetter : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CanvasRenderModeSetter>& type);

    const std::string& EngineSortingLayer() const { return m_EngineSortingLayer; }
    ECanvasSortingLayer SortingLayer() const { return m_SortingLayer; }
    int SortingOrder() const { return m_SortingOrder; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyCamera(Engine::Camera* camera);

    std::string m_EngineSortingLayer = "Default";
    ECanvasSortingLayer m_SortingLayer = ECanvasSortingLayer::Default;
    int m_SortingOrder = 0;
    Engine::Ref<Engine::Canvas> m_Canvas;
};

}  // namespace QBGame
