/*
 * Loads a pop-up's prefab, hides the game state's UI while it is up, and forwards button presses
 * through a renderer to the derived class.
 */
#include "app/popups/BasePopUpState.h"

#include "app/game/GameAppState.h"

namespace QBGame {

BasePopUpState::BasePopUpState(ZADidaz::ReferenceKey reference) : ProjectAppState(std::move(reference)) {
    m_PrefabPath = "Common/PopUps/";
    m_SortingLayer = ECanvasSortingLayer::ImportantUI;
}

void BasePopUpState::Enter() {
    LoadPrefab(m_VariantPopUpName.empty() ? m_PopUpName : m_VariantPopUpName);
    ProjectAppState::Enter();
    ActivateGameStatePrefab(false);
    if (m_PlayAnimAtEnter) {
        PlayLockedAnimations("MenuFade", false, nullptr, true);
    }
}

// Brings the game state's UI back and removes the renderer before the prefab it was bound to is
// unloaded.
void BasePopUpState::Exit() {
    ActivateGameStatePrefab(true);
    if (m_PopUpRenderer) {
        RemoveStateRenderer(m_PopUpRenderer);
    }
    ProjectAppState::Exit();
    UnloadPrefab();
    // Cleared so that a variant lasts one showing; the next Enter falls back to m_PopUpName.
    m_VariantPopUpName.clear();
}

void BasePopUpState::OnPrefabLoaded(const std::string& name) {
    ProjectAppState::OnPrefabLoaded(name);
    // Without a prefab no renderer is bound, which is why Exit and OnUIButton check for one.
    if (!m_GuiPrefab) {
        return;
    }
    m_PopUpRenderer = AddStateRenderer<PopUpRenderer>(m_GuiPrefab.Get());
    m_PopUpRenderer->OnPopUpButton = [this](EPopUpButton button) { OnPopUpButton(button); };
}

bool BasePopUpState::OnUIButton(Engine::Button& button) {
    if (ProjectAppState::OnUIButton(button)) {
        return true;
    }
    return m_PopUpRenderer && m_PopUpRenderer->OnUIButton(button);
}

void BasePopUpState::ActivateGameStatePrefab(bool isActive) {
    ActivateParentGuiPrefab<GameAppState>(isActive);
}

}  // namespace QBGame
