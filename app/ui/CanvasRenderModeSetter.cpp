/*
 * Gives the canvas on its object a sorting order and, where the application uses camera-space
 * canvases, ties it to the UI camera. Awake finds the canvas and sets the order in either case;
 * Start switches the render mode and follows camera changes until OnDestroy ends the subscription.
 */
#include "app/ui/CanvasRenderModeSetter.h"

#include "app/main/Main.h"
#include "app/template/camera/CameraController.h"
#include "app/ui/CanvasUtility.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace QBGame {
namespace {

const Engine::Registered<CanvasRenderModeSetter> c_CanvasRenderModeSetterType("QBGame.CanvasRenderModeSetter");

}  // namespace

void CanvasRenderModeSetter::Describe(Engine::TypeBuilder<CanvasRenderModeSetter>& type) {
    type.Field("m_EngineSortingLayer", &CanvasRenderModeSetter::m_EngineSortingLayer);
    type.Field("m_SortingLayer", &CanvasRenderModeSetter::m_SortingLayer);
    type.Field("m_SortingOrder", &CanvasRenderModeSetter::m_SortingOrder);
}

void CanvasRenderModeSetter::Awake() {
    QBBehaviour::Awake();
    m_Canvas = GetGameObject()->GetComponent<Engine::Canvas>();
    if (m_Canvas) {
        m_Canvas->SetSortingOrder(CanvasUtility::ConvertSortingLayer(m_SortingLayer, m_SortingOrder));
    }
}

void CanvasRenderModeSetter::Start() {
    QBBehaviour::Start();
    if (!Main::UseCanvasScreenSpaceCamera() || !m_Canvas) {
        return;
    }
    Gameplay::CameraController::OnUICameraChanged().Subscribe(this, &CanvasRenderModeSetter::ApplyCamera);
    m_Canvas->SetRenderMode(Engine::RenderMode::Camera);
    // The event reports later changes only, so the camera in use now is applied by hand.
    ApplyCamera(Gameplay::CameraController::UICamera().Get());
}

void CanvasRenderModeSetter::OnDestroy() {
    Gameplay::CameraController::OnUICameraChanged().UnsubscribeAll(this);
    QBBehaviour::OnDestroy();
}

void CanvasRenderModeSetter::ApplyCamera(Engine::Camera* camera) {
    // Nothing is set again for the camera the canvas already has. That includes null on both
    // sides, where the order from Awake stays in force.
    if (!m_Canvas || m_Canvas->WorldCamera().Get() == camera) {
        return;
    }
    m_Canvas->SetWorldCamera(camera);
    m_Canvas->SetPlaneDistance(100.0f);
    m_Canvas->SetSortingLayerName(m_EngineSortingLayer);
    m_Canvas->SetSortingOrder(CanvasUtility::ConvertSortingLayer(m_SortingLayer, m_SortingOrder));
}

}  // namespace QBGame
