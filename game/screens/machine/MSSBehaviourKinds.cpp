/*
 * Ready-made work for states and transitions: setting a title, removing a layer and asking for
 * another screen. Each acts from a start or pre-start hook, so the graph decides when it happens.
 * The layer and screen requests go to the current game manager and do nothing when there is none.
 */
#include "game/screens/machine/MSSBehaviourKinds.h"

#include "engine/core/object/ProcessState.h"
#include "framework/localization/Localization.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<MSSBehaviourTitle> c_TitleType("ZR2024.MSSBehaviourTitle");
const Engine::Registered<MSSBRemoveLayer> c_RemoveLayerType("ZR2024.MSSBRemoveLayer");
const Engine::Registered<MSSBToScene> c_ToSceneType("ZR2024.MSSBToScene");
const Engine::Registered<MSTBToScene> c_TransitionToSceneType("ZR2024.MSTBToScene");

struct StageServerHook {
    MSSBToScene::DisconnectFromServer disconnect;
};

void GoTo(const DataAssets::Variables::StringReference& name) {
    const std::string screen = name.Value().value_or(std::string());
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        // For the name "Shop" the manager is asked for "Shop" with "OutShop" as the second
        // argument. A name without a value counts as an empty string.
        manager->GoTo(screen, "Out" + screen, false);
    }
}

}  // namespace

void MSSBehaviourTitle::Describe(Engine::TypeBuilder<MSSBehaviourTitle>& type) {
    type.Field("titleText", &MSSBehaviourTitle::titleText);
    type.Field("useTerm", &MSSBehaviourTitle::useTerm);
    type.Field("titleTerm", &MSSBehaviourTitle::titleTerm);
}

void MSSBehaviourTitle::PreStartQv() {
    // With `useTerm` off the title is left alone, so text given through SetTitle by other code
    // survives the pre-start.
    if (useTerm) {
        SetTitle(ZADidaz::Localization::GetLocalizedText(titleTerm));
    }
}

void MSSBehaviourTitle::SetTitle(const std::string& text) {
    if (!titleText) {
        return;
    }
    titleText->SetEnabled(!text.empty());
    titleText->SetText(text);
}

void MSSBRemoveLayer::Describe(Engine::TypeBuilder<MSSBRemoveLayer>& type) {
    type.Field("popup", &MSSBRemoveLayer::popup);
    type.Field("toDestroy", &MSSBRemoveLayer::toDestroy);
}

void MSSBRemoveLayer::StartQv() {
    // The base hook marks the behaviour as started, so an override has to keep this call for
    // Started() to be right.
    MSSBehaviour::StartQv();
    if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        manager->RemoveLayer(popup.Get(), toDestroy);
    }
}

void MSSBToScene::Describe(Engine::TypeBuilder<MSSBToScene>& type) {
    type.Field("NextGameScreenName", &MSSBToScene::NextGameScreenName);
}

void MSSBToScene::SetDisconnectFromServer(DisconnectFromServer hook) {
    Engine::ProcessState<StageServerHook>().disconnect = std::move(hook);
}

void MSSBToScene::StartQv() {
    MSSBehaviour::StartQv();
    const DisconnectFromServer& disconnect = Engine::ProcessState<StageServerHook>().disconnect;
    // Both sides are optionals, so a name without a value simply fails the comparison. The hook is
    // tested too, because calling an empty std::function throws.
    if (NextGameScreenName.Value() == std::optional<std::string>("FestStageSelection") && disconnect) {
        // The disconnection is called before the screen change is requested.
        disconnect();
    }
    GoTo(NextGameScreenName);
}

void MSTBToScene::Describe(Engine::TypeBuilder<MSTBToScene>& type) {
    type.Field("NextGameScreenName", &MSTBToScene::NextGameScreenName);
}

void MSTBToScene::StartQv() {
    // No base call is needed here, as the start hook of a transition behaviour is empty and keeps
    // no started flag.
    GoTo(NextGameScreenName);
}

}  // namespace Quorvel::ZR2024
