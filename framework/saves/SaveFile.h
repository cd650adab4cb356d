#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "framework/data/Hashtable.h"
#include "framework/object/QBObject.h"

namespace ZADidaz {

/// A named key-value save; docs/saves.md has the rules and the file forms.
///
/// Its owner declares every key with a default and a revision, calls Initialize once, and WriteSave whenever the
/// changes should be on disk. Failures are logged and absorbed, except by LoadSave. Main thread only.
class SaveFile : public QBObject {
public:
    enum class EOutputMode { Json, Xml, Binary };

    /// Gives the value to keep for a key that was stored under another revision.
    using UpgradeKeyDlg = std::function<Value(const Value& key, int saveRevision, const Value& saveValue,
                                              int patternRevision, const Value& patternValue)>;

    /// Lets a platform keep all saves somewhere else. Each hook that is set replaces one use of the file; the bytes of
    /// a binary save are always read from and written to the file.
    struct Storage {
        using ExistsDlg = std::function<bool(const std::string& saveName)>;
        using LoadDataDlg = std::function<std::string(const std::string& saveName)>;
        using SaveDataDlg = std::function<void(const std::string& saveName, const std::string& text)>;
        using DeleteDataDlg = std::function<void(const std::string& saveName)>;

        ExistsDlg Exists;
        LoadDataDlg LoadData;
        SaveDataDlg SaveData;
        DeleteDataDlg DeleteData;
        /// When not empty, the folder that holds "Saves", for every save.
        std::string CustomSavePath;
    };

    /// The most values (each key, scalar, list and table; see `Data::JsonReader`) that a stored JSON save may make. The
    /// largest that the app writes, the 2024 progression, makes a few thousand; a file of single digits within the
    /// byte limit would make thirty million, a tree of gigabytes.
    static constexpr std::size_t c_MostValues = 200'000;

    static constexpr const char* c_Tag = "Save";
    static constexpr const char* c_FileRevision = "FileRevision";
    static constexpr const char* c_KeyValue = "Value";
    static constexpr const char* c_KeyRevision = "Rev";

    static Storage& Hooks();

    /// `cloudDataPath` replaces the persistent data path. `highPrecisionNumber` reads JSON's floats as doubles.
    /// `allowModifyExtension` lets the editor keep an existing binary save as JSON.
    SaveFile(std::string saveName, EOutputMode outputMode, std::string cloudDataPath, int saveRevision,
             bool highPrecisionNumber, bool allowModifyExtension);
    SaveFile(std::string saveName, EOutputMode outputMode, std::string cloudDataPath, int saveRevision,
             bool allowModifyExtension = true);
    SaveFile(std::string saveName, EOutputMode outputMode, int saveRevision, bool highPrecisionNumber = false,
             bool allowModifyExtension = true);

    /// A table or list default is shared with the live value, not copied.
    void AddPatternEntry(const Value& key, const Value& defaultValue, int revision = 0);

    /// Loads the stored save, and writes it back when it was missing or had to change.
    void Initialize() override;
    /// Merges the stored save into the live values. Raises what a malformed one causes.
    void LoadSave();
    /// Writes only when something changed. After a refused write the save is still dirty.
    void WriteSave();
    /// Deletes the stored save and goes back to the defaults; ResetSave then writes them.
    void DeleteSave();
    void ResetSave();

    void SetValue(const Value& key, const Value& value);
    Value GetValue(const Value& key) const;

    /// Zero or empty when the value is of another kind.
    template <typename T>
    T GetValue(const Value& key) const {
        return GetValue(key).ValueOr<T>(T());
    }

    const std::string& SaveName() const { return m_SaveName; }
    bool IsDirty() const { return m_IsDirty; }

    /// The name under which a registry knows the save. Once it is set, no more keys can be declared.
    const Value& Reference() const { return m_Reference; }
    void SetReference(Value reference) { m_Reference = std::move(reference); }
    /// Blocks loading, writing and deleting.
    bool PreventSave() const { return m_PreventSave; }
    void SetPreventSave(bool prevent) { m_PreventSave = prevent; }
    const UpgradeKeyDlg& UpgradeKey() const { return m_UpgradeKey; }
    void SetUpgradeKey(UpgradeKeyDlg upgrade) { m_UpgradeKey = std::move(upgrade); }

private:
    std::string SaveFolder() const;
    std::string FileName() const;
    std::string SavePath() const;
    bool StoredSaveExists() const;
    std::string LoadText() const;
    void StoreText(const std::string& text) const;
    void StoreTable() const;
    /// Keeps a copy of the stored file beside it before its contents are lost, and says so, naming the file: an
    /// error for a file that cannot be read whole, else a warning. A file that can be neither copied nor moved aside
    /// is not written over while the program runs.
    void KeepDamagedFile(const std::string& why, bool isError = true);
    /// Moves aside what stands where the save's folder or its file must be and cannot serve: a file in the folder's
    /// place, or a folder or a link to nothing in the file's.
    void ClearStoredPlaces();

    void RebuildSaveTable();
    void ReloadSaveTable(const HashtablePtr& stored);
    /// False when the stored value gave way to the default.
    bool MergeEntry(const Value& key, const Value& storedEntry);
    HashtablePtr FindEntry(const Value& key) const;

    std::string m_SaveName;
    Value m_Reference;
    /// Both map a key to a table of "Rev" and "Value".
    Hashtable m_Pattern;
    Hashtable m_SaveTable;
    EOutputMode m_OutputMode;
    std::string m_CloudDataPath;
    bool m_HighPrecisionNumber;
    bool m_IsDirty = false;
    bool m_AllowModifyExtension;
    bool m_PreventSave = false;
    /// The stored file is damaged and could not be kept aside.
    bool m_LeftInPlace = false;
    UpgradeKeyDlg m_UpgradeKey;
};

}  // namespace ZADidaz
