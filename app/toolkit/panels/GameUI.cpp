/*
 * Sets the object's visibility once, in Start, by the edition's map, and passes level changes of
 * its own edition to OnSetCurrentLevel until it is destroyed.
 */
#include "app/toolkit/panels/GameUI.h"

#include "app/template/host/TemplateHost.h"
#include "app/template/scenes/BaseSceneManager.h"
#include "engine/scene/GameObject.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<GameUI> c_GameUIType;

}  // namespace

void GameUI::Describe(Engine::TypeBuilder<GameUI>& /*type*/) {}

void GameUI::Start() {
    BaseUI::Start();
    // The event carries the edition it is for, so changes meant for another one are dropped.
    TemplateHost::Get().OnSetCurrentLevel.Subscribe(this, [this](Engine::Edition edition) {
        if (edition == GetEdition()) {
            OnSetCurrentLevel();
        }
    });
    GetGameObject()->SetActive(Gameplay::BaseSceneManager::Map(GetEdition()) != std::optional<std::string>("MapMenu"));
}

void GameUI::OnDestroy() {
    BaseUI::OnDestroy();
    TemplateHost::Get().OnSetCurrentLevel.UnsubscribeAll(this);
}

}  // namespace QBGame::UI
