/*
 * Copies the animated alpha to the canvas group late in the frame, while control is held.
 */
#include "game/ui/ControlCanvas.h"

namespace Quorvel {
namespace {

const Engine::Registered<ControlCanvas> c_ControlCanvasType;

}  // namespace

void ControlCanvas::Describe(Engine::TypeBuilder<ControlCanvas>& type) {
    type.Field("canvasGroup", &ControlCanvas::m_CanvasGroup);
    // `Start` clears this flag, so only a value set after it takes effect.
    type.Field("takeControl", &ControlCanvas::m_TakeControl);
    type.Field("alpha", &ControlCanvas::m_Alpha);
}

void ControlCanvas::LateUpdate() {
    if (m_TakeControl) {
        m_CanvasGroup->SetAlpha(m_Alpha);
    }
}

}  // namespace Quorvel
