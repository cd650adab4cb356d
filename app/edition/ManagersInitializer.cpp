#include "app/edition/ManagersInitializer.h"

#include "app/debug/EventSystemChecker.h"
#include "app/main/Main.h"
#include "app/save/MainSave.h"
#include "engine/core/object/ProcessState.h"
#include "framework/assets/AssetLoader.h"
#include "framework/cheat/CheatActivator.h"
#include "framework/localization/Localization.h"
#include "framework/misc/Misc.h"

namespace QBGame {
namespace {

const Engine::Registered<ManagersInitializer> c_ManagersInitializerType("QBGame.ManagersInitializer");

struct InitializedLines {
    Engine::PerEdition<bool> initialized;
};

}  // namespace

void ManagersInitializer::Describe(Engine::TypeBuilder<ManagersInitializer>& /*type*/) {}

bool ManagersInitializer::Initialized(Engine::Edition edition) {
    return Engine::ProcessState<InitializedLines>().initialized[edition];
}

void ManagersInitializer::InstallAssetLoader() {
    ZADidaz::Misc::SetAssetLoader([](const std::string& assetName, bool instantiate, const Engine::TypeInfo& type) {
        return ZADidaz::AssetLoader::LoadAsset(type, std::string(), assetName, instantiate, true, false);
    });
}

void ManagersInitializer::Awake() {
    QBBehaviour::Awake();
    SetEnabled(false);
    bool& initialized = Engine::ProcessState<InitializedLines>().initialized[GetEdition()];
    if (initialized) {
        return;
    }
    // The line's own managers (input, audio, game manager, save manager) come with the template runtime and the
    // player data; the cheat activator is the one that this line can already have.
    initialized = ZADidaz::GameGeneric::Cheat::CheatActivator::Instance() != nullptr;
    InstallAssetLoader();
    Main::PushAtlasTables();
    ZADidaz::Localization::LoadLanguage(MainSave::SmartLanguage());
    if (const Engine::Ref<EventSystemChecker> checker = GetGameObject()->GetComponent<EventSystemChecker>()) {
        checker->Initialize();
    }
}

}  // namespace QBGame
