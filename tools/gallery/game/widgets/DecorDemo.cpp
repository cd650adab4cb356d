#include "tools/gallery/game/widgets/DecorDemo.h"

#include "engine/core/time/Time.h"

namespace Gallery {
namespace {

const Engine::Registered<DecorDemo> c_DecorDemoType("Gallery.DecorDemo");

}  // namespace

void DecorDemo::Describe(Engine::TypeBuilder<DecorDemo>& type) {
    type.Field("border", &DecorDemo::m_Border);
    type.Field("title", &DecorDemo::m_Title);
    type.Field("flipBook", &DecorDemo::m_FlipBook);
    type.Field("pageSeconds", &DecorDemo::m_PageSeconds);
    type.Method("ToggleSelected", &DecorDemo::ToggleSelected);
}

void DecorDemo::Update() {
    if (!m_FlipBook || m_FlipBook->frames.empty() || m_PageSeconds <= 0.0f) {
        return;
    }
    m_Elapsed += Engine::Time::Delta();
    if (m_Elapsed < m_PageSeconds) {
        return;
    }
    m_Elapsed = 0.0f;
    // Frame n shows sprite n - 1 and frame 0 the last one; a frame past the sprites would end the book.
    const auto count = static_cast<std::int32_t>(m_FlipBook->frames.size());
    m_FlipBook->currentFrame = (m_FlipBook->currentFrame + 1) % count;
}

void DecorDemo::ToggleSelected() {
    m_Selected = !m_Selected;
    m_Border->Select(m_Selected, false);
    m_Title->Select(m_Selected, false);
}

}  // namespace Gallery
