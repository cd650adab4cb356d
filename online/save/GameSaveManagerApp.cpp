#include "online/save/GameSaveManagerApp.h"

#include <algorithm>
#include <stdexcept>

#include "app/save/DeviceId.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/songs/GameSongDatabase.h"
#include "online/facade/PlayfabInstance.h"
#include "online/save/SaveOutcome.h"

namespace Quorvel {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

std::vector<std::string> KeysOf(Engine::Edition edition) {
    const std::vector<std::string_view>& keys =
        edition == Engine::Edition::ZR2024 ? ZR2024::SaveGlobals::SectionKeys() : SaveGlobals::SectionKeys();
    return {keys.begin(), keys.end()};
}

/// The core section's save number in the backend's texts, none when the core cannot be read.
std::optional<std::uint32_t> CoreNumberOf(const Texts& texts) {
    const auto core =
        std::ranges::find(texts, std::string(GameSaveManagerApp::KEY_SAVE_CORE), &Texts::value_type::first);
    if (core == texts.end()) {
        return std::nullopt;
    }
    SaveGlobals backend;
    try {
        backend.ReadSections({*core}, /*onlyGiven*/ true);
    } catch (const SectionError&) {
        return std::nullopt;
    }
    return backend.saveCore.header.number;
}

[[noreturn]] void NotImplemented(const std::string& operation) {
    throw std::logic_error("GameSaveManager." + operation + "() is not implemented");
}

}  // namespace

GameSaveManagerApp::GameSaveManagerApp(Engine::Edition edition) : GameSaveManager(edition) {
    if (edition == Engine::Edition::ZR2025) {
        m_Keys = KeysOf(edition);
        m_Unsent = std::make_unique<UnsentWrite>(UnsentWrite::DefaultFile());
        // The song list's first retrieval saves through the store, which writes only a save read for the player.
        GameSongDatabase::SetSaveAction([] { GameSaveManager::Instance(Engine::Edition::ZR2025).Save(); });
    }
}

void GameSaveManagerApp::ForgetBackendOrigin() {
    // A refused write stays kept: the next read of its player's save finds it in the copy.
    m_LoadedPlayer.reset();
    if (!Is2024()) {
        GameSongDatabase::SetSaveRead(false);
    }
}

GameSaveManagerApp::~GameSaveManagerApp() = default;

Engine::Event<bool>& GameSaveManagerApp::OnAvatarSaved(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<Engine::Event<bool>>>()[edition];
}

std::string GameSaveManagerApp::DeviceId() {
    return QBGame::DeviceId();
}

void GameSaveManagerApp::NewSave() {
    NotImplemented("NewSave");
}

void GameSaveManagerApp::ApplySave(bool /*local*/) {
    NotImplemented("ApplySave");
}

void GameSaveManagerApp::OnLoaded(const std::vector<std::uint8_t>& /*byteArray*/, bool /*readtextfile*/) {
    NotImplemented("OnLoaded");
}

void GameSaveManagerApp::Delete() {
    NotImplemented("Delete");
}

void GameSaveManagerApp::DeletePlayfabSave() {
    NotImplemented("DeletePlayfabSave");
}

void GameSaveManagerApp::ForceLoadSavePlayfab(Action success, Action failure) {
    // The post-login patch asks for it before the sign-in has finished, so the open session decides the player.
    const PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    const std::string player = facade ? facade->SessionPlayfabID() : std::string();
    if (player.empty()) {
        Engine::Log::Info("[GameSave] ForceLoadSavePlayfab : no session");
        if (failure) {
            failure();
        }
        return;
    }
    const std::uint32_t before = CoreSaveNumber();
    RequestSections(
        player,
        [this, before, success] {
            // Nothing is announced here; the next load tells the change, as if it had read it itself.
            if (CoreSaveNumber() != before && !m_NumberBeforeReload) {
                m_NumberBeforeReload = before;
            }
            if (success) {
                success();
            }
        },
        [failure](const std::string& /*reason*/) {
            if (failure) {
                failure();
            }
        });
}

void GameSaveManagerApp::Load() {
    Engine::Log::Info(Is2024() ? "Loading game save ..." : "QB_Start of Avatar Loading");
    SetState(m_Edition, SaveState::Loading);
    currentSaveNumber = m_NumberBeforeReload.value_or(CoreSaveNumber());
    m_NumberBeforeReload.reset();
    const PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    const bool signedIn = facade && facade->PlayfabLoggedIn();
    if (!signedIn) {
        if (Is2024()) {
            // The 2024 backend manager connects first and asks for the save once signed in.
            if (SaveOutcome::Of(m_Edition).GetPlayfabSave) {
                SaveOutcome::Of(m_Edition).GetPlayfabSave();
            }
            return;
        }
        SaveOutcome::Of(m_Edition).OnSaveRecoveryFailed.Raise("Not logged to playfab");
        return;
    }
    const Engine::Edition edition = m_Edition;
    LoadSavePlayfab(
        [this] { CompleteLoad(); },
        [edition](const std::string& reason) { SaveOutcome::Of(edition).OnSaveRecoveryFailed.Raise(reason); });
}

void GameSaveManagerApp::CompleteLoad() {
    const std::uint32_t number = CoreSaveNumber();
    // A newer save that replaced refused changes may carry the very number that their write stamped.
    if (number != currentSaveNumber || m_UnsentReplaced) {
        currentSaveNumber = number;
        OnGameLoadedBase(LoadReturnCode::OK);
        m_UnsentReplaced = false;
        return;
    }
    m_UnsentReplaced = false;
    if (!Is2024()) {
        Engine::Log::Info("QB_No save change");
    }
    SetState(m_Edition, SaveState::Loaded);
    SaveOutcome::Of(m_Edition).OnSaveLoaded.Raise();
}

void GameSaveManagerApp::LoadSavePlayfab(Action success, FailureAction failure) {
    PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    if (!facade || !facade->PlayfabLoggedIn()) {
        failure(Is2024() ? "" : "Not logged to playfab");
        return;
    }
    // The save read is the player's who is signed in when it is asked for; a later session does not take it.
    RequestSections(facade->PlayfabID(), std::move(success), std::move(failure));
}

void GameSaveManagerApp::RequestSections(const std::string& player, Action success, FailureAction failure) {
    PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    const std::vector<std::string> keys = Is2024() ? KeysOf(m_Edition) : m_Keys;
    const std::weak_ptr<int> alive = m_Lifetime;
    const std::uint64_t writesBefore = m_WritesSent;
    const bool duringAWrite = m_WritesUnanswered > 0;
    facade->RetrieveUserData(
        keys,
        [this, alive, player, success, failure, writesBefore,
         duringAWrite](std::shared_ptr<Backend::GetUserDataResult> answer) {
            if (alive.expired()) {
                return;
            }
            if (duringAWrite || m_WritesSent != writesBefore) {
                Engine::Log::Info("[GameSave] The save read may predate a write of this phone; it is read again");
                AfterTheWrites([this, player, success, failure] {
                    const PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
                    if (!facade || !facade->PlayfabLoggedIn()) {
                        failure(Is2024() ? "" : "Not logged to playfab");
                        return;
                    }
                    // The writes in between raised the number: they are this phone's, no other device's save.
                    if (!m_NumberBeforeReload) {
                        currentSaveNumber = CoreSaveNumber();
                    }
                    RequestSections(player, success, failure);
                });
                return;
            }
            OnUserData(*answer, player, success, failure);
        },
        [this, alive, failure](const Backend::PlayFabError& error) {
            if (alive.expired()) {
                return;
            }
            Engine::Log::Info("Load save : RetrieveUserData Error " + error.ErrorMessage);
            failure(Is2024() ? "" : error.ErrorMessage);
            if (!Is2024()) {
                SetState(m_Edition, SaveState::NotLoaded);
            }
        });
}

void GameSaveManagerApp::OnUserData(const Backend::GetUserDataResult& answer, const std::string& player,
                                    const Action& success, const FailureAction& failure) {
    const auto fail = [&](const std::string& what, const std::string& reason) {
        Engine::Log::Info(
            (Is2024() ? "Load save : RetrieveUserData Error : " : "QB_Load save : RetrieveUserData Error : ") + what);
        failure(Is2024() ? "" : reason);
        if (!Is2024()) {
            SetState(m_Edition, SaveState::NotLoaded);
        }
    };
    const std::vector<std::string> keys = Is2024() ? KeysOf(m_Edition) : m_Keys;
    Texts texts;
    texts.reserve(keys.size());
    for (const std::string& key : keys) {
        const auto record = answer.Data.find(key);
        if (record == answer.Data.end()) {
            fail("no " + key + " key found", "no " + key + " key found");
            return;
        }
        texts.emplace_back(key, record->second.Value);
    }
    const KeptWrite kept = Is2024() ? KeptWrite::None : MeetKeptWrite(texts, player);
    if (kept == KeptWrite::InMemory) {
        Engine::Log::Info("QB_Load save : RetrieveUserData Success");
        Engine::Log::Info("[GameSave] The backend's save is older than the changes it refused; they are sent again");
        SavePlayfab();
        success();
        SetState(m_Edition, SaveState::Loaded);
        return;
    }
    Texts read = texts;
    if (kept == KeptWrite::FromTheCopy) {
        for (auto& [key, text] : read) {
            const auto& keptTexts = m_Unsent->Kept()->texts;
            if (const auto found = keptTexts.find(key); found != keptTexts.end()) {
                text = found->second;
            }
        }
    }
    // Every text is read before any section changes, so an unreadable one fails the load as a missing one does.
    try {
        if (Is2024()) {
            saveGlobalsPlayfab2024->ReadSections(read);
        } else {
            saveGlobalsPlayfab->ReadSections(read);
        }
    } catch (const SectionError& error) {
        if (kept == KeptWrite::FromTheCopy && m_Unsent->Kept()->texts.contains(error.Key())) {
            // The copy's fault: the backend's own save is still the player's, and is read alone.
            m_Unsent->SetAside(error.Key() + " unreadable: " + error.what());
            OnUserData(answer, player, success, failure);
            return;
        }
        fail(error.Key() + " key unreadable: " + error.what(), error.Key() + " key unreadable");
        return;
    }
    Engine::Log::Info(Is2024() ? "Load save : RetrieveUserData Success" : "QB_Load save : RetrieveUserData Success");
    if (Is2024()) {
        ZR2024::SetCurrentSave(saveGlobalsPlayfab2024);
    } else {
        SetCurrentSave(saveGlobalsPlayfab);
    }
    m_LoadedPlayer = player;
    if (!Is2024()) {
        m_BackendNumber = kept == KeptWrite::FromTheCopy ? CoreNumberOf(texts).value_or(0) : CoreSaveNumber();
        GameSongDatabase::SetSaveRead(true);
    }
    if (kept == KeptWrite::FromTheCopy) {
        Engine::Log::Info(
            "[GameSave] The changes that the backend refused before are read from the phone's copy "
            "and sent again");
        playfabSavedKeysValues = m_Unsent->Kept()->texts;
        SavePlayfab();
    }
    success();
    if (!Is2024()) {
        SetState(m_Edition, SaveState::Loaded);
    }
}

GameSaveManagerApp::KeptWrite GameSaveManagerApp::MeetKeptWrite(const Texts& texts, const std::string& player) {
    const std::optional<UnsentWrite::Copy>& kept = m_Unsent->Kept();
    if (!kept || kept->player != player) {
        return KeptWrite::None;
    }
    // Only the core's header decides; an unreadable core fails the read as it always does, and the copy waits.
    const std::optional<std::uint32_t> backendNumber = CoreNumberOf(texts);
    if (!backendNumber) {
        return KeptWrite::None;
    }
    if (*backendNumber > kept->madeOver) {
        Engine::Log::Info("[GameSave] A newer save of another device replaces the changes that the backend refused");
        m_Unsent->Drop();
        m_UnsentReplaced = m_LoadedPlayer == player;
        return KeptWrite::None;
    }
    return m_LoadedPlayer == player ? KeptWrite::InMemory : KeptWrite::FromTheCopy;
}

void GameSaveManagerApp::KeepRefused(const std::string& player, const std::map<std::string, std::string>& texts) {
    // The backend still holds the save that these changes were made on; a read must not undo them.
    const std::optional<UnsentWrite::Copy>& kept = m_Unsent->Kept();
    const std::uint32_t madeOver = kept && kept->player == player ? kept->madeOver : m_BackendNumber;
    m_Unsent->Keep({player, madeOver, texts});
}

}  // namespace Quorvel
