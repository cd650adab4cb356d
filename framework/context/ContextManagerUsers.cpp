// Making, numbering and registering the user contexts.

#include <algorithm>
#include <string>

#include "framework/context/ContextManager.h"
#include "framework/context/net/PlayerData.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::Context {
namespace {

// Local players 0 to 15 may get a controller from the controller manager; from 16 on they get the
// keyboard.
constexpr int c_ControllerPlayerLimit = 16;

std::string TrueFalse(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

// Count means Human for the first player and no player at all for the second. Both are made as
// local users.
void ContextManager::AddDefaultUserContext(EPlayerType player1, EPlayerType player2) {
    std::vector<EPlayerType> players{player1 == EPlayerType::Count ? EPlayerType::Human : player1};
    if (player2 != EPlayerType::Count) {
        players.push_back(player2);
    }
    AddDefaultUserContext(players, true);
}

void ContextManager::AddDefaultUserContext(const std::vector<EPlayerType>& players, bool localMultiplayer) {
    // Once users exist, default ones are added only if an earlier call has set
    // m_AuthorizeDefaultUsers.
    if (!m_AuthorizeDefaultUsers && !m_Contextes.empty()) {
        return;
    }
    for (const EPlayerType type : players) {
        if (type == EPlayerType::Count) {
            continue;
        }
        // Both tests are made anew for each user, because creating one may fill these fields. With
        // no users yet, two Human entries and localMultiplayer false, the first becomes the local
        // server and the second is neither local nor server.
        CreateUserContext(m_ServerUser == nullptr, localMultiplayer || m_LocalUser == nullptr, type, true);
    }
    // Reached without a server when the list is empty or holds only Count.
    if (!m_ServerUser) {
        CreateUserContext(true, true, EPlayerType::Human, true);
    }
    m_AuthorizeDefaultUsers = true;
}

std::shared_ptr<UserContext> ContextManager::AddFakeUserContext(EPlayerType playerType) {
    const bool detectProps = m_SingleDevice || m_Contextes.empty();
    const std::shared_ptr<UserContext> uc = CreateUserContext(false, false, playerType, detectProps);
    uc->SetFake(true);
    // Makes Shutdown give the colour back to the manager's pool.
    uc->SetReturnColor(true);
    return uc;
}

void ContextManager::ClearFakeUsers() {
    // The index moves only past users that stay, since erasing one shifts the next into its place.
    for (size_t i = 0; i < m_Contextes.size();) {
        const std::shared_ptr<UserContext> uc = m_Contextes[i];
        if (!uc->Fake()) {
            ++i;
            continue;
        }
        // The entry is erased only if it still points to this user, as a later user with the same
        // identifier may have replaced it.
        if (const auto entry = m_IdToUserContext.find(uc->Id());
            entry != m_IdToUserContext.end() && entry->second == uc) {
            m_IdToUserContext.erase(entry);
        }
        m_Contextes.erase(m_Contextes.begin() + static_cast<std::ptrdiff_t>(i));
        uc->Shutdown();
    }
    m_Solo = m_Contextes.size() < 2;
    m_AiIdFinder = c_AiIdStart;
}

std::shared_ptr<UserContext> ContextManager::CreateUserContext(bool server, bool local, EPlayerType playerType,
                                                               bool detectProps) {
    const auto keepAlive = KeepAlive();
    auto playerData = std::make_shared<Net::PlayerData>();
    playerData->SetName("Local " + std::to_string(m_Contextes.size()));
    const int id = FindAvailableId(playerType == EPlayerType::NetworkableAI);
    playerData->SetId(id);
    playerData->SetGUID(std::to_string(id));
    const std::shared_ptr<UserContext> uc = CreatePlayerCallback(local, server, playerData, detectProps);
    // Set after the callback, which marks every non-local user as Network and would overwrite the
    // type.
    uc->SetPlayerType(ConfirmPlayerType(playerType));
    uc->OnEnter();
    // The callback has counted this local user as a human. With one human present it took number 1
    // and raised the count to 2; the count goes back to 1, so the next human gets number 1.
    if (playerType != EPlayerType::Human && local) {
        uc->SetPlayer(-1);
        --m_LocalHumanPlayerCount;
    }
    if (detectProps) {
        m_SingleDevice = true;
    }
    return uc;
}

// An AI takes the next number of its own counter; others take the lowest free identifier. With
// users 0 and 2, the search covers 0 and 1 and returns 1.
int ContextManager::FindAvailableId(bool ai) {
    if (ai) {
        // After a fake-user clear the counter starts again while real AI users remain: skip their identifiers.
        while (m_IdToUserContext.contains(m_AiIdFinder)) {
            ++m_AiIdFinder;
        }
        return m_AiIdFinder++;
    }
    const int count = static_cast<int>(m_Contextes.size());
    for (int id = 0; id < count; ++id) {
        const bool taken = std::any_of(m_Contextes.begin(), m_Contextes.end(),
                                       [id](const auto& context) { return context->Id() == id; });
        if (!taken) {
            return id;
        }
    }
    // All identifiers below count are taken by exactly count users, so none is left to hold count
    // itself.
    return count;
}

EPlayerType ContextManager::ConfirmPlayerType(EPlayerType playerType) const {
    if (playerType == EPlayerType::NetworkableAI && !m_Server) {
        return EPlayerType::Network;
    }
    return playerType;
}

std::shared_ptr<UserContext> ContextManager::CreatePlayerCallback(bool isLocalPlayer, bool isServer,
                                                                  std::shared_ptr<Net::PlayerData> playerDatas) {
    return CreatePlayerCallback(isLocalPlayer, isServer, playerDatas, true);
}

// The order matters: ConfigureContext picks the local user for whom the state machine is made, and
// SetPlayerDatas sets the identifier under which the user is registered.
std::shared_ptr<UserContext> ContextManager::CreatePlayerCallback(bool isLocalPlayer, bool isServer,
                                                                  const std::shared_ptr<Net::PlayerData>& playerDatas,
                                                                  bool detectProps) {
    const auto keepAlive = KeepAlive();
    const std::shared_ptr<Net::PlayerData> data = playerDatas ? playerDatas : std::make_shared<Net::PlayerData>();
    std::shared_ptr<UserContext> uc = UserContextCreator() ? UserContextCreator()() : nullptr;
    if (!uc) {
        uc = MakeQBObject<UserContext>();
    }
    AttributeColor(*uc, data->Id());
    ConfigureContext(uc, isLocalPlayer, isServer, detectProps);
    // True for the first local user and for a local server that takes over from an earlier one, so
    // the machine is built with the right user.
    if (uc == m_LocalUser) {
        CreateContextFsm();
    }
    uc->SetLocalServer(isLocalPlayer, isServer);
    uc->SetPlayerDatas(data);
    const int id = uc->Id();
    if (m_IdToUserContext.contains(id)) {
        QBLog::Log("Error",
                   "A user was already registered as id '" + std::to_string(id) + "', replacing with the new guy");
    }
    m_IdToUserContext[id] = uc;
    uc->Initialize();
    if (isLocalPlayer) {
        // Numbers start from the count before it is raised, so the first local user is player 0.
        const int player = m_LocalHumanPlayerCount++;
        uc->SetPlayer(player);
        const bool askController = UseControllerManager() && player < c_ControllerPlayerLimit && m_ControllerManager;
        uc->SetController(askController ? m_ControllerManager->GetController(player) : EController::Keyboard);
    } else {
        uc->SetPlayerType(EPlayerType::Network);
    }
    if (m_OnUserContextCreated) {
        m_OnUserContextCreated(uc, isLocalPlayer);
    }
    QBLog::Log(c_SyncTag, "CreatePlayerCB - isLocalPlayer: " + TrueFalse(isLocalPlayer) + " - isServer: " +
                              TrueFalse(isServer) + " - users: " + std::to_string(m_Contextes.size()));
    return uc;
}

// A local server always becomes the local user; another local user does so only if there is none.
// m_Server is switched on here but never off.
void ContextManager::ConfigureContext(const std::shared_ptr<UserContext>& uc, bool isLocalPlayer, bool isServer,
                                      bool detectProps) {
    m_Contextes.push_back(uc);
    m_Solo = m_Contextes.size() < 2;
    if (isLocalPlayer) {
        if (!m_LocalUser || isServer) {
            m_LocalUser = uc;
        }
        if (isServer && detectProps) {
            m_Server = true;
        }
    }
    if (isServer) {
        m_ServerUser = uc;
    }
}

}  // namespace ZADidaz::Context
