#include "app/edition/ManagersInitializer.h"

#include "app/debug/EventSystemChecker.h"
#include "app/edition/GameManagerApp.h"
#include "app/main/Main.h"
#include "app/save/MainSave.h"
#include "app/template/gamepad/InputManager.h"
#include "app/template/sound/AudioManager.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "framework/assets/AssetLoader.h"
#include "framework/cheat/CheatActivator.h"
#include "framework/localization/Localization.h"
#include "framework/misc/Misc.h"
#include "game/sound/manager/FmodManager.h"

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
    // The sound manager sits below the start-up object and serves both editions: the first edition brings it up,
    // and a failure is logged while start-up goes on without it.
    if (Quorvel::FmodManager::Instance() == nullptr) {
        if (const Engine::Ref<Quorvel::FmodManager> sound =
                GetGameObject()->GetComponentInChildren<Quorvel::FmodManager>(true)) {
            Engine::Log::Guarded([&] { sound->InitQv(); }, this);
        }
    }
    // The audio manager and the cheat activator are made by asking for them; the input manager only counts when the
    // platform has already made it, so a start without it runs this step again next time.
    const bool hasAudio = Sound::AudioManager::Instance(GetEdition()) != nullptr;
    const bool hasCheats = ZADidaz::GameGeneric::Cheat::CheatActivator::Instance() != nullptr;
    initialized = Inputs::InputManager::InstanceIfAny(GetEdition()) != nullptr && hasAudio && hasCheats;
    InstallAssetLoader();
    Main::PushAtlasTables();
    ZADidaz::Localization::LoadLanguage(MainSave::SmartLanguage());
    if (const Engine::Ref<EventSystemChecker> checker = GetGameObject()->GetComponent<EventSystemChecker>()) {
        checker->Initialize();
    }
    GameManagerApp::Init(GetEdition());
}

}  // namespace QBGame
