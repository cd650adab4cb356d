/*
 * Builds the stack, the routine host and the input hooks that the pop-up tests share. Block
 * requests are both logged and remembered, and the input queries answer from that memory and from
 * a flag the tests set.
 */
#include "tests/game/popups/PopUpFixture.h"

namespace Quorvel::Testing {
namespace {

const Engine::Registered<PopUpManager> c_PopUpManagerType;

}  // namespace

PopUpFixture::PopUpFixture() {
    // The stack reports every last close.
    AllowErrors("[LayersChanged] No layer available");
    manager = Engine::GameObject::Create("QvGameManager")->AddComponent<PopUpManager>();
    GameManager::SetInstance(manager.Get());
    const Engine::Ref<Engine::GameObject> host = Engine::GameObject::Create("BehaviourManager");
    // The host hangs below the manager's object.
    host->GetTransform()->SetParent(manager->GetTransform());
    host->AddComponent<BehaviourManager>()->InitQv();
    LayerHooks::SetBlockInput(Engine::Edition::ZR2025, manager.Get(), [this](bool block, const std::string& reason) {
        // Only the latest request counts: two blocks followed by one release leave input free.
        blocked = block;
        blocks += (block ? "block " : "free ") + reason + "\n";
    });
    LayerHooks::SetInputQueries(
        Engine::Edition::ZR2025, manager.Get(), [this](InputId input) { return input == InputId::Back && backPressed; },
        [this] { return blocked; });
}

float PopUpFixture::Alpha(const Engine::Behaviour& popUp) {
    return popUp.GetComponent<Engine::CanvasGroup>()->Alpha();
}

}  // namespace Quorvel::Testing
