#include "tools/gallery/app/progress/ProgressDemo.h"

#include <algorithm>

#include "app/services/ServicesManager.h"
#include "app/services/UserProfile.h"
#include "app/services/zr2024/ServicesManager.h"
#include "app/services/zr2024/UserProfile.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"
#include "game/boards/HighScoreManager.h"
#include "game/input/InputManager.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/popups/zr2024/OneButtonPopup.h"
#include "game/progressscreens/ClassicFeat.h"
#include "game/progressscreens/LocalMain.h"
#include "game/screens/layers/GameScreen.h"
#include "game/screens/layers/zr2024/GameScreen.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/seasons/PlanningRetriever.h"
#include "game/songs/GameSongDatabase.h"
#include "game/terms/Term.h"
#include "online/facade/PlayfabInstance.h"
#include "online/save/GameSaveManager.h"
#include "online/signin/PlayfabManager.h"

namespace Gallery {
namespace {

const Engine::Registered<ProgressDemo> c_ProgressDemoType("Gallery.ProgressDemo");

constexpr float c_SeasonsWait = 5.0f;  // real seconds

/// The catalogue's songs by their best medal count in the mode, best first, with the medal index of each.
std::vector<Quorvel::ClassicFeat::SongMedal> BestSongs(Engine::Edition edition, Quorvel::GameModes mode) {
    std::vector<Quorvel::ClassicFeat::SongMedal> songs;
    Quorvel::GameSongDatabase* database = Quorvel::GameSongDatabase::Instance(edition);
    if (database == nullptr) {
        return songs;
    }
    for (const Engine::Ref<Quorvel::GameSong>& song : database->Songs()) {
        std::vector<Quorvel::GameSongSavedModeData>* modes = song ? song->SavedModes() : nullptr;
        const auto index = static_cast<std::size_t>(mode);
        if (modes != nullptr && index < modes->size() && (*modes)[index].maxMedal > 0) {
            songs.emplace_back(song, (*modes)[index].maxMedal - 1);
        }
    }
    std::stable_sort(songs.begin(), songs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return songs;
}

/// The game mode of the tile's mastery: Feat for a duet mastery, else Classic.
Quorvel::GameModes TileMode(const Quorvel::ClassicFeat& tile) {
    if (tile.GetEdition() == Engine::Edition::ZR2024) {
        const bool feat = tile.LinkedMastery.find("Feat") != std::string::npos;
        return feat ? Quorvel::GameModes::Feat : Quorvel::GameModes::Classic;
    }
    const Engine::Ref<Quorvel::RewardManager> rewards = Quorvel::RewardManager::Instance();
    const auto mastery = rewards && rewards->Masteries ? rewards->Masteries->GetByID(tile.masteryId) : nullptr;
    Quorvel::GameModes mode = Quorvel::GameModes::Classic;
    if (mastery && mastery->TryGetMode(mode) && mode == Quorvel::GameModes::Feat) {
        return mode;
    }
    return Quorvel::GameModes::Classic;
}

}  // namespace

void ProgressDemo::Describe(Engine::TypeBuilder<ProgressDemo>& type) {
    type.Field("screen", &ProgressDemo::m_Screen);
    type.Field("status", &ProgressDemo::m_Status);
    type.Field("offline", &ProgressDemo::m_Offline);
    type.Field("happyHours", &ProgressDemo::m_HappyHours);
    type.Field("unrestricted", &ProgressDemo::m_Unrestricted);
}

void ProgressDemo::Start() {
    StartRoutine(Connect());
}

Engine::Routine ProgressDemo::Connect() {
    QBGame::ServicesManager& services = QBGame::ServicesManager::Instance();
    co_await services.CheckInternetAccessByPing();
    // Only the stand-ins' settings name a certificate to trust; without them no backend would answer.
    const bool standIns = Engine::Settings::Find("net.trusted_certificate").has_value();
    if (!standIns) {
        services.SetConnectionState(QBGame::ServicesManager::ConnectionStates::Disconnected);
    }
    const bool offline = services.ConnectionState() == QBGame::ServicesManager::ConnectionStates::Disconnected;
    if (::ZR2024::QBGame::UserProfile* user = ::ZR2024::QBGame::ServicesManager::Instance().User()) {
        user->SetInternetStatus(offline ? ::ZR2024::QBGame::UserProfile::INTERNETSTATUS::Disconnected
                                        : ::ZR2024::QBGame::UserProfile::INTERNETSTATUS::Connected);
    }
    if (offline) {
        services.OnConnectionStateEventBase(QBGame::ServicesManager::ConnectionStates::Disconnected);
        StartScreen(false);
        co_return;
    }
    const Engine::Edition edition = GetEdition();
    const Engine::Ref<QBGame::PlayfabManager> sign = QBGame::PlayfabManager::Instance(edition);
    sign->OnSaveRecoveryFailed.Subscribe(this, [this](const std::string&) { StartScreen(false); });
    // The 2024 sign-in ends with the profiles, which the phone does not load, so the save's own event tells.
    bool loaded = false;
    Quorvel::GameSaveManager::OnGameLoaded(edition).Subscribe(this,
                                                              [&loaded](Quorvel::LoadReturnCode) { loaded = true; });
    QBGame::PlayfabManager::GetPlayfabSave(edition);
    co_await Engine::Until([&] { return m_Started || loaded || Quorvel::GameSaveManager::IsLoaded(GetEdition()); });
    Quorvel::GameSaveManager::OnGameLoaded(edition).UnsubscribeAll(this);
    if (!m_Started) {
        co_await StartWithSeasons();
    }
}

Engine::Routine ProgressDemo::StartWithSeasons() {
    // The season track is built once, so it waits a moment for the seasons that the sign-in fetches after the save.
    const double start = Engine::Time::RealPrecise();
    const auto arrived = [&] {
        Quorvel::PlayfabInstance* session = Quorvel::PlayfabInstance::Instance(GetEdition());
        const bool seasons = session == nullptr || session->Seasons() != nullptr;
        return seasons || Engine::Time::RealPrecise() - start > c_SeasonsWait;
    };
    co_await Engine::Until(arrived);
    Quorvel::PlayfabInstance* session = Quorvel::PlayfabInstance::Instance(GetEdition());
    if (session != nullptr) {
        // The app fetches the planning's bare path; signed in, the gallery asks the content server for it.
        const Engine::Edition edition = GetEdition();
        Quorvel::MultiplayerShared::PlanningRetriever::SetUrlModifier(
            [edition](const std::string& url, const Quorvel::MultiplayerShared::PlanningRetriever::Continuation& next) {
                if (Quorvel::PlayfabInstance* signedIn = Quorvel::PlayfabInstance::Instance(edition)) {
                    signedIn->GetPrivateCDNAssetUrl(url, next);
                }
            },
            edition);
    }
    if (m_HappyHours && session != nullptr) {
        bool answered = false;
        session->RetrieveHappyHoursConfig([&answered](bool) { answered = true; });
        co_await Engine::Until([&] { return answered || Engine::Time::RealPrecise() - start > 2 * c_SeasonsWait; });
    }
    StartScreen(true);
}

void ProgressDemo::Update() {
    if (const Engine::Ref<Quorvel::InputManager> input = Quorvel::InputManager::Instance(GetEdition())) {
        input->UpdateQv();
    }
}

void ProgressDemo::StartScreen(bool signedIn) {
    if (m_Status) {
        m_Status->SetText(
            Quorvel::Term(signedIn ? "Progress/SignedIn" : "Progress/NotSignedIn", GetEdition()).Localized());
    }
    if (m_Started || !m_Screen) {
        return;
    }
    m_Started = true;
    if (signedIn && m_Unrestricted) {
        if (QBGame::UserProfile* user = QBGame::ServicesManager::Instance().User()) {
            user->SetSignInStatus(QBGame::UserProfile::SIGNINSTATUS::SignedInUnrestricted);
        }
    }
    if (signedIn) {
        // The screen asks for the high scores only once five minutes have passed since the last time, which counts
        // from the start of the process: the gallery asks at once, as the app would after that wait.
        if (const Engine::Ref<Quorvel::HighScoreManager> scores = Quorvel::HighScoreManager::Instance(GetEdition())) {
            scores->RetrieveHighScore();
        }
    }
    if (m_Offline) {
        m_Offline->SetActive(!signedIn);
    }
    m_Screen->GetGameObject()->SetActive(true);
    if (GetEdition() == Engine::Edition::ZR2024) {
        RenderTiles(*m_Screen->GetGameObject());
    }
    if (auto* preAwake = dynamic_cast<Quorvel::IPreAwake*>(m_Screen.Get())) {
        for (int call = 0; call < Quorvel::GameManager::c_NumPreAwake; ++call) {
            preAwake->PreAwake(call);
        }
    }
    if (auto* screen2025 = dynamic_cast<Quorvel::ScreenBehaviour*>(m_Screen.Get())) {
        if (const Engine::Ref<Quorvel::GameManager> game = Quorvel::GameManager::Instance()) {
            game->AddLayer(screen2025, false);
        }
        return;
    }
    if (auto* screen2024 = dynamic_cast<Quorvel::ZR2024::ScreenBehaviour*>(m_Screen.Get())) {
        if (const Engine::Ref<Quorvel::ZR2024::GameManager> game = Quorvel::ZR2024::GameManager::Instance()) {
            game->AddLayer(screen2024, false);
        }
        CloseErrorsOnTheirButton();
    }
}

void ProgressDemo::CloseErrorsOnTheirButton() {
    // In the app the screen that shows such an error takes it off the stack at its button; here nothing else would,
    // and the error is only hidden, so that the boards can show it again.
    for (const auto& popup :
         m_Screen->GetGameObject()->GetComponentsInChildren<Quorvel::ZR2024::OneButtonPopup>(true)) {
        popup->OnButtonPressedEvent.Subscribe(this, [](Quorvel::ZR2024::OneButtonPopup& pressed) {
            if (const Engine::Ref<Quorvel::ZR2024::GameManager> game = Quorvel::ZR2024::GameManager::Instance()) {
                game->RemoveLayer(&pressed, false);
            }
            pressed.GetGameObject()->SetActive(false);
        });
    }
}

}  // namespace Gallery

namespace Gallery {

void ProgressDemo::RenderTiles(Engine::GameObject& root) {
    const Engine::Edition edition = root.GetEdition();
    for (const Engine::Ref<Quorvel::ClassicFeat>& tile : root.GetComponentsInChildren<Quorvel::ClassicFeat>(true)) {
        tile->RenderData(0, BestSongs(edition, TileMode(*tile)));
    }
    for (const Engine::Ref<Quorvel::LocalMain>& tile : root.GetComponentsInChildren<Quorvel::LocalMain>(true)) {
        tile->RenderData(0);
    }
}

}  // namespace Gallery
