#include "app/edition/zr2024/GameManagerApp.h"

#include "app/services/zr2024/ServicesManager.h"
#include "app/services/zr2024/UserProfile.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "game/boards/GlobalTendenciesManager.h"
#include "game/boards/HighScoreManager.h"
#include "game/input/InputManager.h"
#include "game/screens/layers/zr2024/ScreenBehaviour.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/songs/GameSongDatabase.h"
#include "online/packs/DLCManager.h"

#include <limits>

namespace QBGame::ZR2024 {
namespace {

const Engine::Registered<GameManagerApp> c_GameManagerApp2024Type;

}  // namespace

void GameManagerApp::Describe(Engine::TypeBuilder<GameManagerApp>& /*type*/) {}

void GameManagerApp::Awake() {
    const Engine::Ref<Quorvel::ZR2024::GameManager> existing = Instance();
    if (existing && existing.Get() != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    SetInstance(this);
    // The app's screens are states, not layers of this stack: one layer at the bottom stands for them, so that a
    // pop-up that leaves the stack hands the front back to them instead of leaving the stack empty.
    const Engine::Ref<Quorvel::ZR2024::ScreenBehaviour> screens =
        GetGameObject()->AddComponent<Quorvel::ZR2024::ScreenBehaviour>();
    screens->Priority = std::numeric_limits<std::int32_t>::min();
    screens->StartScene();
    AddLayer(screens.Get(), false);
    // The input layer registers itself with the screen layers, so that they can block and release its input. The
    // masteries manager initialises itself as it wakes.
    if (const Engine::Ref<Quorvel::InputManager> input = GetComponentInChildren<Quorvel::InputManager>(true)) {
        input->InitQv();
    }
    // The high scores stay offline while the platform user is restricted or must update first.
    Quorvel::HighScoreManager::SetPlatformUserStatus([] {
        const ::ZR2024::QBGame::UserProfile* user = ::ZR2024::QBGame::ServicesManager::Instance().User();
        return user != nullptr ? static_cast<int>(user->SignInStatus()) : 0;
    });
    if (const Engine::Ref<Quorvel::HighScoreManager> scores = GetComponentInChildren<Quorvel::HighScoreManager>(true)) {
        scores->InitQv();
    }
    if (const Engine::Ref<Quorvel::GlobalTendenciesManager> tendencies =
            GetComponentInChildren<Quorvel::GlobalTendenciesManager>(true)) {
        tendencies->InitQv();
    }
    if (const Engine::Ref<Quorvel::BehaviourManager> host = GetComponentInChildren<Quorvel::BehaviourManager>(true)) {
        host->InitQv();
    }
    // The statistics and the avatar screens read the profiles, which follow every load of the save from now on.
    if (const Engine::Ref<Quorvel::ZR2024::ProfileManager> profiles =
            GetComponentInChildren<Quorvel::ZR2024::ProfileManager>(true)) {
        profiles->InitQv();
    }
    ::ZR2024::QBGame::ServicesManager::Instance().InitQv();
    // A pack placed in the app's folder joins the catalogue, which is loaded first for that.
    Quorvel::GameSongDatabase::Instance(Engine::Edition::ZR2024);
    Quorvel::DLCManager& packs = Quorvel::DLCManager::Instance(Engine::Edition::ZR2024);
    packs.Init();
    packs.EnumerateContent();
}

void GameManagerApp::OnDestroy() {
    if (Instance().Get() == this) {
        SetInstance(nullptr);
    }
}

}  // namespace QBGame::ZR2024
