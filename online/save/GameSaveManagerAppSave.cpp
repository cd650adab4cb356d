/*
 * Turns the save in memory into texts, one per section key, and sends them to the backend as one
 * user-data write. Save stamps the headers, refills playfabSavedKeysValues and calls SavePlayfab,
 * which sends that map as it then stands. One write is in flight at a time: further requests are
 * counted, reads are queued, and WriteAnswered releases both once the answer is in. OnAvatarSaved
 * tells callers the outcome, also when SavePlayfab could send nothing. LoadDefaultSave instead
 * fills the 2025 save from local JSON files.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/core/log/Log.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/time/DateTime.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/screens/stack/GameManager.h"
#include "online/facade/PlayfabInstance.h"
#include "online/save/GameSaveManagerApp.h"

namespace Quorvel {

void GameSaveManagerApp::Save() {
    // This early return raises no OnAvatarSaved and leaves the state alone, so a caller must not
    // wait for an answer here.
    if (m_DummySaveAttached && !bOverwriteSave) {
        return;
    }
    Engine::Log::Info("[GameSave] Saving game...");
    SetState(m_Edition, SaveState::Saving);
    SaveInternal();
}

void GameSaveManagerApp::SaveInternal() {
    // The order matters: the headers are part of what is turned into text, so stamping later would
    // send the old save number, and SavePlayfab reads only the map.
    StampHeaders();
    UpdatePlayfabCache();
    SavePlayfab();
}

void GameSaveManagerApp::StampHeaders() {
    const std::string now = Engine::DateTime::UtcNow().ToString();
    if (Is2024()) {
        ZR2024::SaveGlobals& save = GetSaveGlobal2024();
        for (ZR2024::SaveGlobalsHeader* header : {&save.saveCore.header, &save.saveSharedWritable.header}) {
            header->saveVersion = ZR2024::SaveGlobals::SaveVersion();
            header->time = now;
            header->saveNumber += 1;
        }
        return;
    }
    SaveGlobals& save = GetSaveGlobal();
    for (SaveGlobalsHeader* header : {&save.saveCore.header, &save.saveSharedWritable.header}) {
        header->version = SaveGlobals::SaveVersion();
        header->time = now;
        header->number += 1;
    }
}

void GameSaveManagerApp::UpdatePlayfabCache() {
    Engine::Log::Info("[GameSave] GenerateCaches ");
    for (const char* key : {KEY_SAVE_AVATARS, KEY_SAVE_SHARED_WRITABLE, KEY_SAVE_SHARED_READABLE, KEY_SAVE_CORE}) {
        // Only these four keys are replaced. This runs before the sending checks, so the map holds
        // the new texts even when SavePlayfab then turns the write down.
        playfabSavedKeysValues[key] =
            Is2024() ? GetSaveGlobal2024().WriteSection(key) : GetSaveGlobal().WriteSection(key);
    }
}

void GameSaveManagerApp::SavePlayfab() {
    PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    if (!facade) {
        Engine::Log::Error("PlayfabInstance null");
        NotSent();
        return;
    }
    if (!facade->PlayfabLoggedIn()) {
        Engine::Log::Info("[GameSave] SavePlayfab : PlayfabLoggedIn = false ");
        NotSent();
        return;
    }
    // Writing a default, earlier or replaced save would overwrite the player's real one on the backend.
    if (!m_LoadedPlayer || *m_LoadedPlayer != facade->PlayfabID()) {
        Engine::Log::Warning(
            "[GameSave] SavePlayfab : the player's save is not loaded from the backend, nothing is sent");
        NotSent();
        return;
    }
    if (playfabSavedKeysValues.empty()) {
        NotSent();
        return;
    }
    if (m_WritesUnanswered > 0) {
        // Two writes of the whole save in flight may land in either order, and the older would stay on the backend.
        ++m_WritesWaiting;
        // No event is raised here: WriteAnswered calls SavePlayfab again for this request, and
        // that call reports.
        return;
    }
    const Engine::Edition edition = m_Edition;
    const std::weak_ptr<int> alive = m_Lifetime;
    // Taken now because a Save during the flight raises the header numbers: if 7 was sent and
    // memory is at 8 when the answer comes, m_BackendNumber must become 7.
    const std::uint32_t sentNumber = CoreSaveNumber();
    const std::string player = *m_LoadedPlayer;
    // 2025: what is sent is kept on the phone if the backend refuses it.
    auto sent = std::make_shared<const std::map<std::string, std::string>>(
        Is2024() ? std::map<std::string, std::string>() : playfabSavedKeysValues);
    ++m_WritesSent;
    ++m_WritesUnanswered;
    facade->UpdateUserData(
        playfabSavedKeysValues, Backend::UserDataPermission::Private,
        [this, edition, alive, sentNumber, player](std::shared_ptr<Backend::UpdateUserDataResult>) {
            Engine::Log::Info("[GameSave] SavePlayfab : UpdateUserData Success");
            // The token expires with the manager, after which no member may be touched. It is
            // tested again after Raise, because a listener may destroy the manager.
            if (!alive.expired() && edition == Engine::Edition::ZR2025) {
                m_BackendNumber = sentNumber;
                if (const auto& kept = m_Unsent->Kept(); kept && kept->player == player) {
                    m_Unsent->Drop();
                }
            }
            OnAvatarSaved(edition).Raise(true);
            if (!alive.expired() && edition == Engine::Edition::ZR2025) {
                SetState(edition, SaveState::Saved);
            }
            if (!alive.expired()) {
                WriteAnswered();
            }
        },
        [this, edition, alive, player, sent](const Backend::PlayFabError& error) {
            Engine::Log::Info("[GameSave] SavePlayfab : UpdateUserData Error " + error.ErrorMessage +
                              " ErrorReport : " + error.GenerateErrorReport());
            if (!alive.expired() && edition == Engine::Edition::ZR2025) {
                KeepRefused(player, *sent);
            }
            OnAvatarSaved(edition).Raise(false);
            if (!alive.expired() && edition == Engine::Edition::ZR2025) {
                SetState(edition, SaveState::Loaded);
            }
            if (!alive.expired()) {
                WriteAnswered();
            }
        });
}

void GameSaveManagerApp::WriteAnswered() {
    if (m_WritesUnanswered > 0) {
        --m_WritesUnanswered;
    }
    // A write that waited goes now, with the save as it is: each one asked for still reports its outcome.
    while (m_WritesUnanswered == 0 && m_WritesWaiting > 0) {
        // Taken off before the call, since SavePlayfab may end without sending; the loop then goes
        // on to the next. With 2 waiting, a sent write leaves 1 waiting and 1 unanswered, which
        // ends the loop.
        --m_WritesWaiting;
        SavePlayfab();
    }
    if (m_WritesUnanswered > 0) {
        return;
    }
    // Moved out first, because a read may start a write and queue more reads: those go into the
    // emptied member, not the vector being walked.
    std::vector<Action> reads;
    reads.swap(m_ReadsAfterTheWrites);
    for (const Action& read : reads) {
        read();
    }
}

// Runs the read at once when no write is unanswered, otherwise after the waiting writes are
// answered too, so that a load does not fetch the save from before them.
void GameSaveManagerApp::AfterTheWrites(Action read) {
    if (m_WritesUnanswered > 0) {
        m_ReadsAfterTheWrites.push_back(std::move(read));
    } else {
        read();
    }
}

void GameSaveManagerApp::NotSent() {
    // The state stays `Saving`, as other screens expect; the callers are told that nothing was written.
    OnAvatarSaved(m_Edition).Raise(false);
}

std::optional<std::string> GameSaveManagerApp::LoadFromLocalJson(const std::string& fileName) const {
    const std::filesystem::path path = Engine::DataFolders::Data() / "ZR2025" / "DefaultSave" / fileName;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Log::Error("The file located at " + path.string() + " does not exist.");
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void GameSaveManagerApp::LoadDefaultSave() {
    if (Is2024()) {
        return;
    }
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->CustomizationAssetsDatabase()) {
        return;
    }
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& key : m_Keys) {
        if (std::optional<std::string> text = LoadFromLocalJson(key + ".json")) {
            texts.emplace_back(key, std::move(*text));
        }
    }
    // A broken sample file is logged and changes nothing; the others are still read.
    while (true) {
        try {
            // Each SectionError takes the text it names out of the list and the rest is read
            // again: with four texts and one broken, the second pass reads three. The loop relies
            // on every error naming a key still in the list.
            saveGlobalsPlayfab->ReadSections(texts, /*onlyGiven*/ true);
            break;
        } catch (const SectionError& error) {
            Engine::Log::Error(std::string("Default save: ") + error.what());
            std::erase_if(texts, [&](const auto& text) { return text.first == error.Key(); });
        }
    }
    SetCurrentSave(saveGlobalsPlayfab);
    ForgetBackendOrigin();
    currentSaveNumber = CoreSaveNumber();
    OnGameLoadedBase(LoadReturnCode::OK);
    SetState(m_Edition, SaveState::Loaded);
}

}  // namespace Quorvel
