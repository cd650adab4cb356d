#include "tools/gallery/app/progress/TabKeys.h"

#include "engine/ui/events/EventSystem.h"
#include "game/input/InputManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/tabs/zr2024/TabToggles.h"

namespace Gallery {
namespace {

const Engine::Registered<TabKeys> c_TabKeysType("Gallery.TabKeys");

}  // namespace

void TabKeys::Describe(Engine::TypeBuilder<TabKeys>& type) {
    type.Field("tabs", &TabKeys::m_Tabs);
}

void TabKeys::Start() {
    // In the app the start-up hands the 2024 line the event system; the gallery's is the scene's own.
    if (const Engine::Ref<Quorvel::ZR2024::GameManager> game = Quorvel::ZR2024::GameManager::Instance()) {
        if (!game->EventSystem()) {
            game->SetEventSystem(Engine::EventSystem::Current().Get());
        }
    }
    if (const Engine::Ref<Quorvel::InputManager> input = Quorvel::InputManager::Instance(GetEdition())) {
        input->SetBlockInput(false, "TabKeys");
    }
    if (m_Tabs) {
        m_Tabs->SelectDefault();
    }
}

void TabKeys::Update() {
    const Engine::Ref<Quorvel::InputManager> input = Quorvel::InputManager::Instance(GetEdition());
    if (!input || !m_Tabs) {
        return;
    }
    // Left and Right are the page's: the festival board turns its stages with them.
    using Quorvel::InputId;
    if (input->IsPressed(InputId::R1)) {
        m_Tabs->Next();
    } else if (input->IsPressed(InputId::L1)) {
        m_Tabs->Previous();
    }
}

}  // namespace Gallery
