#include "tools/gallery/app/stage/StageRoundDemo.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/services/ServicesManager.h"
#include "avatar/bake/TextureBaker.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/Edition.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/stage/bots/BotAvatarsDatabase.h"
#include "game/stage/client/Multiplayer.h"
#include "game/stage/matchmaking/StageMatchmaking.h"
#include "online/facade/PlayfabInstance.h"
#include "online/signin/PlayfabManager.h"

namespace Gallery {
namespace {

using Quorvel::MultiplayerShared::StageStateEnum;

const Engine::Registered<StageRoundDemo> c_StageRoundDemoType("Gallery.StageRoundDemo");

constexpr double c_SignInWait = 20.0;  // real seconds
constexpr std::size_t c_PodiumPlaces = 3;
// A dropped link asks for a stage again after this pause (seconds), long enough for the server to see it leave.
constexpr double c_JoinAgainPause = 2.0;

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

/// The stage's state as the player would say it.
std::string StateWords(StageStateEnum state) {
    switch (state) {
        case StageStateEnum::Ingame:
            return "Singing";
        case StageStateEnum::Podium:
            return "Podium";
        case StageStateEnum::Rewards:
            return "Rewards";
        case StageStateEnum::Waiting:
            return "Waiting";
        case StageStateEnum::None:
            break;
    }
    return "-";
}

/// Bots are named by their number; other players show no name on the phone.
std::string NameOf(const Quorvel::MultiplayerShared::PlayerData& player, const std::string& self) {
    if (player.Id == self) {
        return "You";
    }
    if (player.Identity && player.Identity->bot) {
        return "Bot " + player.Id;
    }
    return "Singer";
}

}  // namespace

void StageRoundDemo::Describe(Engine::TypeBuilder<StageRoundDemo>& type) {
    type.Field("status", &StageRoundDemo::m_Status);
    type.Field("stage", &StageRoundDemo::m_Stage);
    type.Field("clock", &StageRoundDemo::m_Clock);
    type.Field("elo", &StageRoundDemo::m_Elo);
    type.Field("hint", &StageRoundDemo::m_Hint);
    type.Field("rows", &StageRoundDemo::m_Rows);
    type.Field("podiumNames", &StageRoundDemo::m_PodiumNames);
    type.Field("podiumPlaces", &StageRoundDemo::m_PodiumPlaces);
    type.Field("body", &StageRoundDemo::m_Body);
    type.Field("animations", &StageRoundDemo::m_Animations);
    type.Field("baker", &StageRoundDemo::m_Baker);
    type.Field("score", &StageRoundDemo::m_Score);
}

StageRoundDemo::StageRoundDemo() = default;
StageRoundDemo::~StageRoundDemo() = default;

Quorvel::Multiplayer* StageRoundDemo::Client() const {
    return m_Client.Get();
}

int StageRoundDemo::PodiumAvatars() const {
    return static_cast<int>(m_Views.size());
}

void StageRoundDemo::Start() {
    // The podium finds the bots' looks by id in the game manager's database.
    if (const Engine::Ref<Quorvel::BotAvatarsDatabase> bots = Quorvel::BotAvatarsDatabase::GetInstance()) {
        bots->InitQv();
    }
    MakeClient();
    StartRoutine(Run());
}

void StageRoundDemo::MakeClient() {
    // One reliable channel: the matchmaking's answer names the server's reliable port only. The client is of the
    // scene's own edition, which the screen around it need not share.
    const Engine::Edition edition = GetEdition();
    const Engine::EditionScope scope(edition);
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Multiplayer", GetTransform());
    m_Client = object->AddComponent<Quorvel::Multiplayer>(edition);
    auto config = Engine::DataAsset::CreateInstance<Quorvel::LiteNetNetworking::LiteNetClientConfig>();
    config->OutgoingDeliveryMethod = Engine::DeliveryMethod::ReliableOrdered;
    m_Client->liteNetConfigs.push_back(config);
    m_Client->liteNetClients.push_back(Engine::GameObject::Create("Channel", object->GetTransform())
                                           ->AddComponent<Quorvel::LiteNetNetworking::LiteNetClient>(edition));
    m_Client->ErrorDisconnected = Quorvel::Term("Stage/ErrorDisconnected");
    m_Client->ErrorUnknown = Quorvel::Term("Stage/ErrorUnknown");
    m_Client->errorServer = Quorvel::Term("Stage/ErrorServer");
}

Engine::Routine StageRoundDemo::Run() {
    QBGame::ServicesManager& services = QBGame::ServicesManager::Instance();
    co_await services.CheckInternetAccessByPing();
    // Only the stand-ins' settings name a certificate to trust; without them no backend would answer.
    const bool standIns = Engine::Settings::Find("net.trusted_certificate").has_value();
    if (!standIns || services.ConnectionState() == QBGame::ServicesManager::ConnectionStates::Disconnected) {
        SetStatus("Offline: start the stand-ins to join a stage");
        co_return;
    }
    const Engine::Edition edition = GetEdition();
    Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(edition);
    if (facade == nullptr) {
        SetStatus("There is no backend session");
        co_return;
    }
    SetStatus("Signing in...");
    QBGame::PlayfabManager::GetPlayfabSave(edition);
    const double start = Engine::Time::RealPrecise();
    co_await Engine::Until([edition, start] {
        Quorvel::PlayfabInstance* session = Quorvel::PlayfabInstance::Instance(edition);
        return (session != nullptr && session->PlayfabLoggedIn()) || Engine::Time::RealPrecise() - start > c_SignInWait;
    });
    facade = Quorvel::PlayfabInstance::Instance(edition);
    if (facade == nullptr || !facade->PlayfabLoggedIn()) {
        SetStatus("The sign-in failed: link this phone with \"backend link\"");
        co_return;
    }
    SignInWithStatistics(*facade);
    co_await Engine::Until([this] { return m_SignInAnswered; });
    facade = Quorvel::PlayfabInstance::Instance(edition);
    if (facade == nullptr || !facade->PlayfabLoggedIn()) {
        SetStatus("The sign-in failed: link this phone with \"backend link\"");
        co_return;
    }
    m_Client->PlayfabId = facade->PlayfabID();
    SetStatus("Looking for a stage...");
    StartMatchmaking(*facade);
}

// The handlers below are made outside the routine, which holds no temporaries with destructors.
void StageRoundDemo::SignInWithStatistics(Quorvel::PlayfabInstance& facade) {
    // The stage writes the Elo change into the login's statistics, which the phone's own sign-in does not ask for,
    // so the stage signs in once more with them. The facade keeps its handlers for later sign-ins.
    Quorvel::Backend::GetPlayerCombinedInfoRequestParams statistics;
    statistics.GetPlayerStatistics = true;
    const Engine::Ref<StageRoundDemo> self(this);
    const auto answered = [self] {
        if (self) {
            self->m_SignInAnswered = true;
        }
    };
    facade.SetPostLoginCallback({});
    facade.LoginWithMobileDeviceID(
        false, statistics, Engine::Device::UniqueIdentifier(),
        [answered](const Quorvel::LoginResultPtr&) { answered(); },
        [answered](const Quorvel::Backend::PlayFabError&) { answered(); });
}

void StageRoundDemo::StartMatchmaking(Quorvel::PlayfabInstance& facade) {
    m_Matchmaking = std::make_unique<Quorvel::StageMatchmaking>(GetEdition());
    const Engine::Ref<Quorvel::Multiplayer> client = m_Client;
    m_Matchmaking->SetConnector([client](const std::string& ticket, const std::string& address,
                                         const std::vector<int>& ports, const std::vector<std::string>& names) {
        if (client) {
            client->ConnectToServer(ticket, address, ports, &names);
        }
    });
    facade.SetMulti(m_Matchmaking.get());
    const Engine::Ref<StageRoundDemo> self(this);
    facade.StartMatchmaking(
        "Base",
        [self](const Quorvel::Backend::PlayFabError& error) {
            if (self) {
                self->SetStatus("No stage: " + error.ErrorMessage);
            }
        },
        [] {});
}

void StageRoundDemo::JoinAgain() {
    // The client drops its link on a stuck stage or a lost server and stays off it: the scene, as the phone's menu
    // would, asks the matchmaking for a stage once more.
    Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(GetEdition());
    if (facade == nullptr || !facade->PlayfabLoggedIn() || !m_Client) {
        SetStatus("Off the stage: the link dropped and the backend session is gone");
        return;
    }
    SetStatus("The link to the stage dropped: joining again...");
    StartMatchmaking(*facade);
}

void StageRoundDemo::SetStatus(const std::string& text) {
    Write(m_Status, text);
}

void StageRoundDemo::Update() {
    if (!m_Client || !m_Client->Connected()) {
        if (m_WasOnStage) {
            // The link drops when the stage's state outlives its time, or when the server leaves.
            m_WasOnStage = false;
            m_Dropped = true;
            SetStatus("Off the stage: the link to the stage dropped");
            Write(m_Stage, "-");
            Write(m_Clock, "No server clock");
            ClearPodium();
            m_JoinAgainIn = c_JoinAgainPause;
        }
        if (m_JoinAgainIn > 0.0) {
            m_JoinAgainIn -= Engine::Time::UnscaledDelta();
            if (m_JoinAgainIn <= 0.0) {
                JoinAgain();
            }
        }
        return;
    }
    m_WasOnStage = true;
    if (!m_Client->Authenticated()) {
        // The client counts a stage in its lobby state as not joined yet; the scene says where it waits.
        if (m_Client->PlayerDataValid() && m_Client->GetStageState()->State == StageStateEnum::None) {
            SetStatus("In the stage's lobby: waiting for the next song");
            Write(m_Hint, "The three best singers step up here after each song");
            // The lobby has a roster of its own, not the scores of a round that an earlier link saw, and no podium.
            WriteRoster();
            ClearPodium();
        } else {
            SetStatus(m_Dropped ? "The link to the stage dropped: joining again..." : "Joining the stage...");
        }
        return;
    }
    m_Dropped = false;
    SetStatus("On the stage");
    const auto& state = m_Client->GetStageState();
    Write(m_Stage, StateWords(state->State));
    Write(m_Clock, "Server time " + m_Client->ServerTime().ToString("HH:mm:ss"));

    WriteRoster();

    if (state->State == StageStateEnum::Ingame && !m_Sang) {
        m_Client->SendScore(m_Score);
        m_Sang = true;
    } else if (state->State != StageStateEnum::Ingame) {
        m_Sang = false;
    }

    if (Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(GetEdition())) {
        if (const auto* statistics = facade->MyStatistics()) {
            for (const auto& statistic : *statistics) {
                if (statistic.StatisticName == "mmr_Base") {
                    Write(m_Elo, fmt::format("Elo {}", statistic.Value));
                }
            }
        }
    }

    Write(m_Hint, m_Views.empty() ? "The three best singers step up here after each song" : "");
    const auto& podium = m_Client->GetAvatarsData();
    if (state->State != StageStateEnum::Podium) {
        ClearPodium();
    } else if (podium && podium.get() != m_ShownPodium && podium->avatars.size() >= c_PodiumPlaces) {
        ShowPodium();
    }
}

void StageRoundDemo::WriteRoster() {
    // The whole roster, best score first; the client's own sorted list holds only the player's friends.
    std::vector<Quorvel::Multiplayer::PlayerDataPtr> players = m_Client->PlayersGameData()->PlayerData;
    std::stable_sort(players.begin(), players.end(), &Quorvel::MultiplayerShared::PlayersData::SortOnScore);
    for (std::size_t row = 0; row < m_Rows.size(); ++row) {
        if (row >= players.size() || !players[row]) {
            Write(m_Rows[row], "");
            continue;
        }
        const auto& player = *players[row];
        const int score = player.GameData ? player.GameData->score : 0;
        Write(m_Rows[row], fmt::format("{}. {}  {}", row + 1, NameOf(player, m_Client->PlayfabId), score));
    }
}

void StageRoundDemo::ShowPodium() {
    ClearPodium();
    const Engine::EditionScope scope(GetEdition());
    const auto& podium = m_Client->GetAvatarsData();
    m_ShownPodium = podium.get();
    if (!m_Body || !m_Baker) {
        Engine::Log::Error("The stage round needs a body and a texture baker", this);
        return;
    }
    std::vector<Quorvel::Multiplayer::PlayerDataPtr> ranked = m_Client->PlayersGameData()->PlayerData;
    std::stable_sort(ranked.begin(), ranked.end(), &Quorvel::MultiplayerShared::PlayersData::SortOnScore);
    for (std::size_t place = 0; place < c_PodiumPlaces && place < ranked.size(); ++place) {
        const Quorvel::MultiplayerShared::PlayerData& player = *ranked[place];
        if (place < m_PodiumNames.size()) {
            Write(m_PodiumNames[place], NameOf(player, m_Client->PlayfabId));
        }
        // The looks come in the order of their answers; a singer without one stands in the default look.
        std::shared_ptr<Quorvel::AvatarSavedData> look;
        for (const Quorvel::AvatarData& entry : podium->avatars) {
            if (entry.playerId == player.Id && entry.avatarData) {
                look = entry.avatarData;
            }
        }
        if (!look) {
            Quorvel::AvatarManagerBase* avatars = Quorvel::AvatarManagerBase::Instance();
            look =
                avatars != nullptr ? avatars->DefaultAvatarSavedData() : std::make_shared<Quorvel::AvatarSavedData>();
        }
        if (place >= m_PodiumPlaces.size() || !m_PodiumPlaces[place]) {
            continue;
        }
        const Engine::Ref<Quorvel::PlayerAvatarView> view = Engine::Instantiate(m_Body, m_PodiumPlaces[place].Get());
        const Engine::Ref<Engine::GameObject> body = view->GetGameObject();
        // The podium's camera sees only the layer of its places.
        const int layer = m_PodiumPlaces[place]->GetGameObject()->Layer();
        for (const Engine::Ref<Engine::Transform>& part : body->GetComponentsInChildren<Engine::Transform>(true)) {
            part->GetGameObject()->SetLayer(layer);
        }
        const Engine::Ref<Engine::Animator> animator = body->GetComponent<Engine::Animator>();
        if (m_Animations && animator) {
            animator->SetController(m_Animations.Get());
        }
        view->Init(*m_Baker);
        auto controller = std::make_shared<Quorvel::PlayerAvatarController>(*look, view);
        controller->LoadFromASD(*look);
        m_Views.push_back(view);
        m_Controllers.push_back(std::move(controller));
    }
}

void StageRoundDemo::ClearPodium() {
    for (const Engine::Ref<Quorvel::PlayerAvatarView>& view : m_Views) {
        if (view) {
            view->Release();
            Engine::Destroy(view->GetGameObject());
        }
    }
    m_Views.clear();
    m_Controllers.clear();
    m_ShownPodium = nullptr;
    for (const Engine::Ref<Engine::Text>& name : m_PodiumNames) {
        Write(name, "");
    }
}

void StageRoundDemo::OnDestroy() {
    ClearPodium();
    if (Quorvel::PlayfabInstance* facade = Quorvel::PlayfabInstance::Instance(GetEdition())) {
        if (m_Matchmaking) {
            facade->SetMulti(nullptr);
        }
    }
    if (m_Client && m_Client->Connected()) {
        m_Client->DisconnectFromServer();
    }
}

}  // namespace Gallery
