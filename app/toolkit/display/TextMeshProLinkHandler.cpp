/*
 * Turns a click on a text into a callback with the id of the link under the pointer. Start caches
 * the text, its parent canvas and the canvas camera; OnPointerClick then asks the text for a link
 * and passes it on.
 */
#include "app/toolkit/display/TextMeshProLinkHandler.h"

#include "engine/graphics/cameras/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"

namespace QBGame {
namespace {

const Engine::Registered<TextMeshProLinkHandler> c_TextMeshProLinkHandlerType;

}  // namespace

void TextMeshProLinkHandler::Describe(Engine::TypeBuilder<TextMeshProLinkHandler>& /*type*/) {}

void TextMeshProLinkHandler::Start() {
    QBBehaviour::Start();
    m_TextMeshPro = GetGameObject()->GetComponent<Engine::Text>();
    m_Canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>();
    // A text with no parent canvas is treated like one on an overlay canvas and gets no camera.
    const bool overlay = !m_Canvas || m_Canvas->GetRenderMode() == Engine::RenderMode::Overlay;
    m_Camera = overlay ? nullptr : m_Canvas->WorldCamera().Get();
}

void TextMeshProLinkHandler::OnPointerClick(Engine::PointerEventData& /*event*/) {
    // Covers a click before Start as well as an object without a text component.
    if (!m_TextMeshPro) {
        return;
    }
    // The text hit-tests through its own canvas's camera, which is the one cached here.
    const std::optional<std::string> link = m_TextMeshPro->LinkAt(Engine::Input::MousePosition());
    // A click beside any link is ignored. The handler is checked too, because calling an empty
    // std::function throws.
    if (link && OnLinkClicked) {
        OnLinkClicked(*link);
    }
}

}  // namespace QBGame
