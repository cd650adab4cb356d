/*
 * Shows a menu whose buttons lead to other screens and keeps the bottom bar in step with it. Enter
 * and BackToFront bring the bar in, and a press that leads away sends it out before the change is
 * asked for. Most targets come from a table searched by part of the button's name; pairing has a
 * branch of its own.
 */
#include "app/tutorials/TutorialState.h"

#include <array>

#include "app/game/StateRegistry.h"
#include "app/menus/BottomMenuUI.h"
#include "engine/ui/controls/Button.h"
#include "framework/scene/Finder.h"

namespace QBGame {
namespace {

const StateRegistration c_TutorialStateRegistration(EAppState::Tutorial,
                                                    [] { return ZADidaz::MakeQBObject<TutorialState>(); });

// Pairs a part of a button's name with the screen that button opens.
struct Topic {
    std::string_view Name;
    EAppState Screen;
};

// Tested in this order; the last one changes at once, without the closing animation.
constexpr std::array<Topic, 4> c_Topics = {{
    {"Zarova", EAppState::AppDescription},
    {"Microphone", EAppState::LinkingTutorial},
    {"Issue", EAppState::IssueTutorial},
    {"AvatarCustomization", EAppState::AvatarCustomizationTutorial},
}};

// Animates only a bar that exists and is closed, so entering with the bar already in does not
// replay the slide.
void SlideBarInWhenClosed(Engine::Edition edition) {
    const Engine::Ref<BottomMenuUI> bar = BottomMenuUI::Instance(edition);
    if (bar && bar->IsClosed()) {
        BottomMenuUI::AnimateMenu(false);
    }
}

void SlideBarOutWhenOpen(Engine::Edition edition) {
    const Engine::Ref<BottomMenuUI> bar = BottomMenuUI::Instance(edition);
    if (bar && !bar->IsClosed()) {
        BottomMenuUI::AnimateMenu(true);
    }
}

}  // namespace

TutorialState::TutorialState() : MenuState(EAppState::Tutorial) {}

void TutorialState::Enter() {
    ShowPrefab();
    MenuState::Enter();
    SlideBarInWhenClosed(GetEdition());
}

void TutorialState::BackToFront() {
    MenuState::BackToFront();
    SlideBarInWhenClosed(GetEdition());
}

void TutorialState::Exit() {
    MenuState::Exit();
    HidePrefab();
}

void TutorialState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    ZADidaz::Finder::FindComponent(m_BackButton, m_GuiPrefab.Get(), "BackButtonCross");
    // In this edition the cross is hidden as soon as the prefab has loaded.
    if (m_BackButton && GetEdition() == Engine::Edition::ZR2024) {
        m_BackButton->GetGameObject()->SetActive(false);
    }
}

bool TutorialState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    for (const Topic& topic : c_Topics) {
        // The first match wins: a name holding both "Microphone" and "Issue" would open
        // LinkingTutorial.
        if (name.find(topic.Name) != std::string::npos) {
            SlideBarOutWhenOpen(GetEdition());
            CloseTowards(topic.Screen);
            return true;
        }
    }
    if (name.find("Pairing") != std::string::npos) {
        SlideBarOutWhenOpen(GetEdition());
        // Requested rather than closed towards: with the hub below it, the pairing tutorial sets
        // no special way out and closes with a plain Back.
        RequestState(EAppState::PairingTutorial);
        return true;
    }
    return false;
}

}  // namespace QBGame
