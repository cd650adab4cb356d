#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/save/GameSaveManager.h"
#include "online/save/UnsentWrite.h"

namespace Quorvel {

namespace Backend {
struct GetUserDataResult;
}  // namespace Backend

/// The phone's save store: it reads all sections of the signed-in player from the backend's user data into the
/// current save, and writes back the four that the phone may change (core, avatars, shared readable, shared
/// writable). Sections are read all or nothing, and members that the records do not declare go back unchanged.
///
/// A write leaves only while the current save is the one read for the player who is signed in now: a default save,
/// an earlier player's or one whose core was replaced is never sent over the player's. Every write that does not
/// reach the backend raises `OnAvatarSaved` with false. Both editions, one per edition. Main thread only: the
/// backend's answers come on a later frame.
///
/// 2025: a write that the backend refused is kept, in memory and in a file of the phone (`UnsentWrite`), until the
/// backend takes one. A read of that player's save finds it still unsent and sends it again: the current save keeps
/// its changes, and after a restart they are read from the copy over the backend's save. A newer save of another
/// device or of the console (a higher core save number than the one the changes were made on) always wins: the copy
/// is dropped and never sent over it.
class GameSaveManagerApp : public GameSaveManager {
public:
    using FailureAction = std::function<void(const std::string& reason)>;

    explicit GameSaveManagerApp(Engine::Edition edition);
    ~GameSaveManagerApp() override;

    /// Raised after every write with its success, also for a write that was never sent.
    static Engine::Event<bool>& OnAvatarSaved(Engine::Edition edition);
    /// The platform's device identifier, by which the phone signs in and makes itself known to the console.
    static std::string DeviceId();

    // The user-data keys.
    static constexpr const char* KEY_SAVE_CORE = "savecore";
    static constexpr const char* KEY_SAVE_SONGS = "savesongs";  // 2024: the whole songs section
    static constexpr const char* KEY_SAVE_SONGS_0 = "savesongs0";
    static constexpr const char* KEY_SAVE_SONGS_1 = "savesongs1";
    static constexpr const char* KEY_SAVE_SONGS_2 = "savesongs2";
    static constexpr const char* KEY_SAVE_SONGS_3 = "savesongs3";
    static constexpr const char* KEY_SAVE_SONGS_4 = "savesongs4";
    static constexpr const char* KEY_SAVE_IDENTITY = "saveidentity";
    static constexpr const char* KEY_SAVE_AVATARS = "saveavatars";
    static constexpr const char* KEY_SAVE_SHARED_READABLE = "savesharedreadable";
    static constexpr const char* KEY_SAVE_SHARED_WRITABLE = "savesharedwritable";

    void NewSave() override;
    void Load() override;
    void Save() override;
    void ApplySave(bool local) override;
    void OnLoaded(const std::vector<std::uint8_t>& byteArray, bool readtextfile) override;
    void Delete() override;
    void DeletePlayfabSave() override;
    /// Reads the save of the player whose session is open, also before the sign-in has finished, and announces
    /// nothing: the next `Load` tells a change that this reload brought.
    void ForceLoadSavePlayfab(Action success, Action failure) override;

    /// 2025: fills the save from the local default files and makes it current. It is not the player's backend
    /// save, so nothing is written from it.
    void LoadDefaultSave();

    /// The keys read, in reading order (2025: `m_Keys`).
    const std::vector<std::string>& Keys() const { return m_Keys; }
    /// The texts of the last write, by key; only the four written keys.
    const std::map<std::string, std::string>& PlayfabCache() const { return playfabSavedKeysValues; }
    std::uint32_t CurrentSaveNumber() const { return currentSaveNumber; }
    /// 2025: true while the loaded event tells of a newer save that replaced changes the backend had refused; its
    /// number may be one that the phone's own refused writes reached.
    bool ReplacesRefusedChanges() const { return m_UnsentReplaced; }
    /// The player whose backend save is current, none while it is a default or replaced one.
    const std::optional<std::string>& LoadedPlayer() const { return m_LoadedPlayer; }

    /// A development sample save: while one is attached, `Save` writes only when `bOverwriteSave` is set.
    void SetDummySaveAttached(bool attached) { m_DummySaveAttached = attached; }
    void SetOverwriteSave(bool overwrite) { bOverwriteSave = overwrite; }

protected:
    void ForgetBackendOrigin() override;

private:
    void LoadSavePlayfab(Action success, FailureAction failure);
    /// Reads every section of the player's save; the facade must be there.
    void RequestSections(const std::string& player, Action success, FailureAction failure);
    void OnUserData(const Backend::GetUserDataResult& answer, const std::string& player, const Action& success,
                    const FailureAction& failure);
    void CompleteLoad();
    /// 2025: how a read of the player's save meets a write that the backend refused.
    enum class KeptWrite {
        None,         // none for this player, or a newer save replaced it: the backend's save is read
        InMemory,     // the current save holds the changes: it stays, and they are sent again
        FromTheCopy,  // the changes are read from the kept copy over the backend's save, then sent again
    };
    KeptWrite MeetKeptWrite(const std::vector<std::pair<std::string, std::string>>& texts, const std::string& player);
    /// 2025: keeps a write that the backend refused, over the save number that the backend still holds.
    void KeepRefused(const std::string& player, const std::map<std::string, std::string>& texts);
    void SaveInternal();
    void StampHeaders();
    void UpdatePlayfabCache();
    void SavePlayfab();
    void NotSent();
    /// Counts a write's answer, and runs the reads that waited for the last one.
    void WriteAnswered();
    /// Runs the read at once, or after the writes under way are answered.
    void AfterTheWrites(Action read);
    /// The text of a local default file, none when it is missing.
    std::optional<std::string> LoadFromLocalJson(const std::string& fileName) const;
    bool Is2024() const { return m_Edition == Engine::Edition::ZR2024; }

    std::vector<std::string> m_Keys;
    bool m_DummySaveAttached = false;
    bool bOverwriteSave = false;
    std::map<std::string, std::string> playfabSavedKeysValues;
    std::uint32_t currentSaveNumber = 0;
    std::optional<std::string> m_LoadedPlayer;
    /// The core number before a forced reload that changed it, until the next load announces the change.
    std::optional<std::uint32_t> m_NumberBeforeReload;
    std::shared_ptr<int> m_Lifetime = std::make_shared<int>(0);  // answers that come after the store was dropped
    // A read answered by the backend before it took a write of the phone's would undo that write in memory, and the
    // next write would undo it on the backend, so such a read is asked again once the writes are answered.
    std::uint64_t m_WritesSent = 0;
    int m_WritesUnanswered = 0;
    int m_WritesWaiting = 0;  // saves asked for while a write was in flight, sent one after the other
    std::vector<Action> m_ReadsAfterTheWrites;
    /// 2025: the core number that the backend is known to hold, from the last read or accepted write.
    std::uint32_t m_BackendNumber = 0;
    /// 2025: a read replaced the current save's refused changes with a newer save, which the next load announces.
    bool m_UnsentReplaced = false;
    /// 2025: the write that the backend refused last, until it takes one.
    std::unique_ptr<UnsentWrite> m_Unsent;
};

}  // namespace Quorvel
