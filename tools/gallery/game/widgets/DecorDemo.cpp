#include "tools/gallery/game/widgets/DecorDemo.h"

namespace Gallery {
namespace {

const Engine::Registered<DecorDemo> c_DecorDemoType("Gallery.DecorDemo");

}  // namespace

void DecorDemo::Describe(Engine::TypeBuilder<DecorDemo>& type) {
    type.Field("border", &DecorDemo::m_Border);
    type.Field("title", &DecorDemo::m_Title);
    type.Method("ToggleSelected", &DecorDemo::ToggleSelected);
}

void DecorDemo::ToggleSelected() {
    m_Selected = !m_Selected;
    m_Border->Select(m_Selected, false);
    m_Title->Select(m_Selected, false);
}

}  // namespace Gallery
