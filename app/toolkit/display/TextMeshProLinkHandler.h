#pragma once

#include <functional>
#include <string>

#include "engine/ui/events/EventHandlers.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Camera;
class Canvas;
class Text;
}  // namespace Engine

namespace QBGame {

/// Reports a tap on a link of the text beside it by the link's id. Its owner sets the one handler.
class TextMeshProLinkHandler : public ZADidaz::QBBehaviour, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::TypeBuilder<TextMeshProLinkHandler>& type);

    void OnPointerClick(Engine::PointerEventData& event) override;

    /// Null for a canvas that draws over the screen.
    Engine::Camera* HitCamera() const { return m_Camera; }

    std::function<void(const std::string&)> OnLinkClicked;

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Text> m_TextMeshPro;
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace QBGame
