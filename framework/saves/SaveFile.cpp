/*
 * Holds a table of keyed values with declared defaults and stores it as JSON, XML or binary, in a
 * file or through the process-wide hooks. Keys are declared first; Initialize then copies the
 * defaults into the live table, merges the stored values over them and writes the result if
 * anything changed. The dirty flag carries that decision from loading and SetValue to WriteSave.
 * Before stored values are dropped or replaced, a copy of the file is kept aside where possible.
 * With saving prevented, nothing is loaded, written or deleted.
 */
#include "framework/saves/SaveFile.h"

#include <fmt/format.h>

#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Files.h"
#include "framework/data/Errors.h"
#include "framework/files/IO.h"
#include "framework/log/QBLog.h"
#include "framework/misc/Misc.h"
#include "framework/serialization/CollectionSerializer.h"
#include "framework/serialization/MiniJson.h"
#include "framework/serialization/TypedBinarySerializer.h"

namespace ZADidaz {

namespace {

constexpr const char* c_XmlRoot = "SaveGame";
constexpr const char* c_EmptySaveMessage = "string file is Null Or Empty";

/// Empty for a value outside the enumeration.
std::string ExtensionOf(SaveFile::EOutputMode mode) {
    switch (mode) {
        case SaveFile::EOutputMode::Json:
            return ".json";
        case SaveFile::EOutputMode::Xml:
            return ".xml";
        case SaveFile::EOutputMode::Binary:
            return ".bin";
    }
    return {};
}

void LogNoOutputMode() {
    QBLog::Log("Error", "No ESaveOutputMode Set");
}

// Gives one member of an entry's table. During a load, both exceptions end in the catch of
// Initialize, which keeps a copy of the file and has it rewritten.
Value MemberOf(const Value& entry, const char* member) {
    const HashtablePtr table = entry.Table();
    if (!table) {
        throw InvalidCastError("An entry of the save is not a table");
    }
    // An entry without its value would read as null, and the key's value would be lost without a word.
    if (!table->ContainsKey(member)) {
        throw FormatError(fmt::format("An entry of the save has no \"{}\"", member));
    }
    return table->Get(member);
}

/// The binary form has no tag for some kinds, a boolean among them: a file that holds one reads back empty, and the
/// next start would then delete it with every other value.
bool ReadsBack(const ByteArray& bytes) {
    int index = 0;
    bool error = false;
    Data::TypedBinarySerializer::ParseBinary(bytes, true, index, error);
    return !error;
}

// The file revision is stored like any other entry, so its number sits under the value member.
// This serves a stored table and the pattern alike.
int FileRevisionOf(const Hashtable& table) {
    return MemberOf(table.Get(SaveFile::c_FileRevision), SaveFile::c_KeyValue).As<int>();
}

}  // namespace

// One set for the whole process, shared by all save files. Each function that is not set falls
// back to the file operation.
SaveFile::Storage& SaveFile::Hooks() {
    return Engine::ProcessState<Storage>();
}

SaveFile::SaveFile(std::string saveName, EOutputMode outputMode, std::string cloudDataPath, int saveRevision,
                   bool highPrecisionNumber, bool allowModifyExtension)
    : m_SaveName(std::move(saveName)),
      m_OutputMode(outputMode),
      m_CloudDataPath(std::move(cloudDataPath)),
      m_HighPrecisionNumber(highPrecisionNumber),
      m_AllowModifyExtension(allowModifyExtension) {
    // As an ordinary pattern entry, the file revision is saved, merged and counted with the other
    // keys.
    AddPatternEntry(c_FileRevision, saveRevision);
}

SaveFile::SaveFile(std::string saveName, EOutputMode outputMode, std::string cloudDataPath, int saveRevision,
                   bool allowModifyExtension)
    : SaveFile(std::move(saveName), outputMode, std::move(cloudDataPath), saveRevision, false, allowModifyExtension) {}

SaveFile::SaveFile(std::string saveName, EOutputMode outputMode, int saveRevision, bool highPrecisionNumber,
                   bool allowModifyExtension)
    : SaveFile(std::move(saveName), outputMode, "", saveRevision, highPrecisionNumber, allowModifyExtension) {}

// Entries can be added only while the save has no reference. A second declaration of a key is
// refused and the first one stays.
void SaveFile::AddPatternEntry(const Value& key, const Value& defaultValue, int revision) {
    if (!m_Reference.IsNull()) {
        QBLog::Log("Error",
                   "SaveFile.AddPatternEntry cannot add new entries as the save file was already registered and "
                   "initialized - Pattern Key: " +
                       key.ToString());
    } else if (m_Pattern.ContainsKey(key)) {
        QBLog::Log("Error", "SaveFile.Pattern already contains key: " + key.ToString());
    } else {
        // Each entry is a small table of its own: a key declared with default 100 and revision 2
        // holds the value 100 and the key revision 2.
        m_Pattern.Add(key, MakeHashtable({{c_KeyRevision, revision}, {c_KeyValue, defaultValue}}));
    }
}

// The defaults go in first, so every key has a value whatever the load does. If the load throws
// midway, the entries merged so far stay and the others keep their defaults.
void SaveFile::Initialize() {
    RebuildSaveTable();
    ClearStoredPlaces();
    try {
        if (StoredSaveExists()) {
            if (Engine::Device::Profile().IsEditor && m_AllowModifyExtension && m_OutputMode == EOutputMode::Binary) {
                m_OutputMode = EOutputMode::Json;
            }
            LoadSave();
        } else {
            // Nothing is stored yet, so the defaults are marked for the write below.
            m_IsDirty = true;
        }
    } catch (const std::exception& failure) {
        QBLog::Log("Error", fmt::format("SaveFile.LoadSave() failed - Recreating deprecated save file: '{}' - {}",
                                        m_Reference.ToString(), failure.what()));
        // The copy must be taken before WriteSave replaces the file. If it fails while the file is
        // still there, WriteSave will refuse to write.
        KeepDamagedFile(std::string("cannot be read whole (") + failure.what() + ") and is rewritten");
        m_IsDirty = true;
    }
    WriteSave();
}

// Moves away whatever stands where the save must go: a non-folder in the place of the folder, or a
// folder or dead link in the place of the file.
void SaveFile::ClearStoredPlaces() {
    // The binary form does not use the LoadData hook, so it comes from a file even when that hook
    // is set.
    const bool fromFile = m_OutputMode == EOutputMode::Binary || !Hooks().LoadData;
    if (m_PreventSave || !fromFile || Hooks().Exists || Misc::IsConsole()) {
        return;
    }
    // The error codes keep these filesystem queries from throwing; this runs outside the try block
    // of Initialize.
    std::error_code error;
    const std::filesystem::path folder = SaveFolder();
    if (Engine::Files::IsTaken(folder) && !std::filesystem::is_directory(folder, error)) {
        const std::optional<std::filesystem::path> moved = Engine::Files::MoveDamagedAside(folder);
        Engine::Log::Error(fmt::format("SaveFile: {} is no folder, and no save could be written in it; {}",
                                       folder.string(),
                                       moved ? "it was moved to " + moved->string() : "it could not be moved aside"));
    }
    const std::filesystem::path file = SavePath();
    // The status follows links, so a link whose target is missing counts as not existing although
    // its name is taken.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(status)) {
        KeepDamagedFile("is a folder, and the defaults replace it");
    } else if (Engine::Files::IsTaken(file) && !std::filesystem::exists(status)) {
        KeepDamagedFile("is a link to nothing, and the defaults replace it");
    }
}

void SaveFile::KeepDamagedFile(const std::string& why, bool isError) {
    // The defaults are about to replace the file, and a person may still recover the player's values from it.
    const bool fromFile = m_OutputMode == EOutputMode::Binary || !Hooks().LoadData;
    if (m_PreventSave || !fromFile) {
        return;
    }
    const std::optional<std::filesystem::path> kept = Engine::Files::KeepDamagedCopy(SavePath());
    // Set anew by each call: true only if no copy was made and something still stands at the path.
    // WriteSave then leaves it alone.
    m_LeftInPlace = !kept && Engine::Files::IsTaken(SavePath());
    // Not through the log types: the saves load before the debug components switch them on.
    const std::string line = fmt::format("SaveFile: {} {}; {}", SavePath(), why,
                                         kept            ? "it was kept as " + kept->string()
                                         : m_LeftInPlace ? "it could not be kept aside, and is not written over until "
                                                           "the app is closed"
                                                         : "no copy could be kept");
    if (isError) {
        Engine::Log::Error(line);
    } else {
        Engine::Log::Warning(line);
    }
}

// Reads the stored form and hands its table to ReloadSaveTable. Exceptions pass through to
// Initialize.
void SaveFile::LoadSave() {
    if (m_PreventSave) {
        return;
    }
    switch (m_OutputMode) {
        case EOutputMode::Json:
            // An empty text does not set the dirty flag, so the WriteSave at the end of Initialize
            // leaves the file as it is.
            if (const std::string text = LoadText(); text.empty()) {
                QBLog::Log("Error", c_EmptySaveMessage);
                KeepDamagedFile("is empty or cannot be read, and the defaults hold until the next write");
            } else {
                const HashtablePtr stored =
                    Data::CollectionSerializer::HashtableFromJson(text, m_HighPrecisionNumber, c_MostValues);
                // The number stands as -1 (a decimal one as 0), and a later write would lose what the file held.
                if (const std::string& failure = Data::MiniJson::GetLastUnreadableNumber();
                    stored && !failure.empty()) {
                    KeepDamagedFile("holds a number that cannot be read (" + failure +
                                    "), which is read as -1, or as 0 if it is decimal");
                }
                // This comes after the copy above, because reloading may delete the file or mark
                // the table for rewriting.
                ReloadSaveTable(stored);
            }
            return;
        case EOutputMode::Xml: {
            const XmlNode root = XmlNode::Parse(LoadText());
            // A foreign root throws, so Initialize keeps a copy and rewrites the save.
            if (root.Name != c_XmlRoot) {
                throw FormatError("The root element is " + root.Name);
            }
            ReloadSaveTable(Data::CollectionSerializer::HashtableFromXML(root.Child("Hashtable")));
            return;
        }
        case EOutputMode::Binary:
            if (IO::Bytes bytes; IO::LoadFile(SavePath(), bytes)) {
                ReloadSaveTable(Data::TypedBinarySerializer::ParseBinary(bytes));
            } else {
                QBLog::Log("Error", c_EmptySaveMessage);
                KeepDamagedFile("is empty or cannot be read, and the defaults hold until the next write");
            }
            return;
    }
    // Reached only with a mode outside the enumeration, since every case returns.
    LogNoOutputMode();
}

// Without a table, the defaults stay and nothing is marked for writing. With another file
// revision, the whole save is replaced by the defaults. Otherwise the entries are merged one by
// one.
void SaveFile::ReloadSaveTable(const HashtablePtr& stored) {
    if (!stored) {
        QBLog::Log("Error", "Hashtable Unreadable in " + Engine::EnumName(m_OutputMode) + " Save");
        KeepDamagedFile("holds no table, and the defaults hold until the next write");
        return;
    }
    const bool hasRevision = stored->ContainsKey(c_FileRevision);
    // Any difference counts, upward or downward: a stored 3 against a declared 4 is discarded just
    // as a stored 5 would be.
    if (!hasRevision || FileRevisionOf(*stored) != FileRevisionOf(m_Pattern)) {
        QBLog::Log(c_Tag, "Recreating deprecated save file: '" + m_Reference.ToString() + "'");
        KeepDamagedFile(hasRevision ? fmt::format("is of file revision {}, not {}, and is replaced by the defaults",
                                                  FileRevisionOf(*stored), FileRevisionOf(m_Pattern))
                                    : "has no file revision and is replaced by the defaults");
        // The copy has to precede this call, which removes the file. The dirty flag has to follow
        // it, as DeleteSave clears the flag and the defaults would not be written.
        DeleteSave();
        m_IsDirty = true;
        return;
    }

    // Counts the stored keys that the pattern knows. With 5 declared and 6 stored, of which 4 are
    // known, two values are dropped, the fifth key keeps its default and the save is marked for
    // writing.
    int declaredKeys = 0;
    bool lostValues = false;
    for (const auto& [key, entry] : *stored) {
        if (m_Pattern.ContainsKey(key)) {
            // The merge stands on the left of the ||, so it runs for every entry even after a
            // value was lost.
            lostValues = !MergeEntry(key, entry) || lostValues;
            ++declaredKeys;
        } else {
            QBLog::Log(c_Tag, "Removing deprecated value from table: " + key.ToString());
            m_IsDirty = true;
            lostValues = true;
        }
    }
    // One copy covers the whole load. It is made after the loop, while the file still holds what
    // was stored.
    if (lostValues) {
        KeepDamagedFile("holds keys or key revisions that this version does not know, whose values are dropped", false);
    }
    if (declaredKeys != m_Pattern.Count()) {
        QBLog::Log(c_Tag, "Upgrading save file with new entries");
        m_IsDirty = true;
    }
}

// Takes the stored value over when the key revisions match, and otherwise asks the upgrade
// function or leaves the default. Gives false only when the stored value is dropped.
bool SaveFile::MergeEntry(const Value& key, const Value& storedEntry) {
    const HashtablePtr live = m_SaveTable.Get(key).Table();
    if (!live) {
        // Declared after Initialize: it becomes live with the next rebuild.
        return true;
    }
    const Value patternEntry = m_Pattern.Get(key);
    const int patternRevision = MemberOf(patternEntry, c_KeyRevision).As<int>();
    // A null entry counts as revision 0. Against a pattern revision of 1 and without an upgrade
    // function, the key keeps its default instead of throwing.
    const int storedRevision = storedEntry.IsNull() ? 0 : MemberOf(storedEntry, c_KeyRevision).As<int>();
    if (storedRevision == patternRevision) {
        live->Set(c_KeyValue, MemberOf(storedEntry, c_KeyValue));
        return true;
    }
    m_IsDirty = true;
    if (m_UpgradeKey) {
        // With 50 stored at revision 1 and the pattern at revision 2, the function gets the key,
        // 1, 50, 2 and the default; what it returns becomes the live value.
        live->Set(c_KeyValue, m_UpgradeKey(key, storedRevision, MemberOf(storedEntry, c_KeyValue), patternRevision,
                                           MemberOf(patternEntry, c_KeyValue)));
        return true;
    }
    QBLog::Log(c_Tag, fmt::format("Resetting value to default as KeyRevision changed: {} vs {}", storedRevision,
                                  patternRevision));
    // The live entry already holds the default from RebuildSaveTable, so nothing needs to be set.
    return false;
}

void SaveFile::WriteSave() {
    if (m_PreventSave || !m_IsDirty) {
        return;
    }
    // The dirty flag stays set here, as nothing was stored.
    if (m_LeftInPlace) {
        QBLog::Log("Error", fmt::format("SaveFile: {} holds a damaged file that could not be kept aside; it is not "
                                        "written over",
                                        SavePath()));
        return;
    }
    try {
        StoreTable();
        // Cleared only after the store has returned: an exception leaves the flag set, and the
        // next WriteSave tries again.
        m_IsDirty = false;
    } catch (const std::exception& failure) {
        QBLog::Log("Error", failure.what());
    }
}

void SaveFile::StoreTable() const {
    switch (m_OutputMode) {
        case EOutputMode::Json:
            if (const auto json = Data::CollectionSerializer::ToJson(Value::From(m_SaveTable), true)) {
                StoreText(*json);
            } else {
                QBLog::Log("Error", "Failed to convert save to JSON file");
            }
            return;
        case EOutputMode::Xml: {
            // LoadSave accepts only this root name, so both must use the same constant.
            XmlNode root{.Name = c_XmlRoot};
            Data::CollectionSerializer::ToXML(m_SaveTable, root);
            StoreText(root.ToString());
            return;
        }
        case EOutputMode::Binary:
            // The bytes are parsed once before they are written, so a table that would not read
            // back leaves the previous file untouched.
            if (const ByteArray bytes = Data::TypedBinarySerializer::ToBinary(m_SaveTable); ReadsBack(bytes)) {
                IO::SaveFile(SaveFolder(), FileName(), bytes);
            } else {
                QBLog::Log("Error", "Failed to convert save to binary file");
            }
            return;
    }
    QBLog::Log("Error", "ESaveOutputMode ot handled: " + Engine::EnumName(m_OutputMode));
}

// Removes the stored save and puts the live table back to the defaults, even if the removal fails.
// The dirty flag is cleared, so a following WriteSave does not create the save again.
void SaveFile::DeleteSave() {
    if (m_PreventSave) {
        return;
    }
    try {
        if (ExtensionOf(m_OutputMode).empty()) {
            LogNoOutputMode();
        } else if (StoredSaveExists()) {
            Hooks().DeleteData ? Hooks().DeleteData(m_SaveName) : IO::DeleteFile(SavePath());
        }
    } catch (const std::exception& failure) {
        QBLog::Log("Error", failure.what());
    }
    RebuildSaveTable();
    m_IsDirty = false;
}

void SaveFile::ResetSave() {
    DeleteSave();
    // Set after DeleteSave, which clears it; otherwise the defaults would not be written.
    m_IsDirty = true;
    WriteSave();
}

// Changes only the live table; the value is stored by a later WriteSave. An unknown key is logged
// and ignored.
void SaveFile::SetValue(const Value& key, const Value& value) {
    if (const HashtablePtr entry = FindEntry(key)) {
        entry->Set(c_KeyValue, value);
        m_IsDirty = true;
    }
}

// An unknown key is logged and gives a null value.
Value SaveFile::GetValue(const Value& key) const {
    const HashtablePtr entry = FindEntry(key);
    return entry ? entry->Get(c_KeyValue) : Value();
}

// The pointer shares the live entry, so what SetValue writes through it changes the table itself.
HashtablePtr SaveFile::FindEntry(const Value& key) const {
    HashtablePtr entry = m_SaveTable.Get(key).Table();
    if (!entry) {
        QBLog::Log("Error", "SaveFile.SaveTable does not contain key: " + key.ToString());
    }
    return entry;
}

void SaveFile::RebuildSaveTable() {
    m_SaveTable.Clear();
    for (const auto& [key, entry] : m_Pattern) {
        // Each entry table is copied. Were it shared with the pattern, SetValue would overwrite
        // the defaults.
        m_SaveTable.Add(key, std::make_shared<Hashtable>(*entry.Table()));
    }
}

std::string SaveFile::SaveFolder() const {
    if (Misc::IsConsole()) {
        return {};
    }
    // The path set in the hooks goes before the cloud path, and the data path comes last. A custom
    // path of "/data" gives "/data/Saves".
    const std::string& custom = Hooks().CustomSavePath.empty() ? m_CloudDataPath : Hooks().CustomSavePath;
    return (custom.empty() ? IO::DataPath() : custom) + "/Saves";
}

// The name follows the current output mode, so a change of mode leads to another file: "slot"
// becomes "slot.json" or "slot.bin".
std::string SaveFile::FileName() const {
    return m_SaveName + ExtensionOf(m_OutputMode);
}

std::string SaveFile::SavePath() const {
    return SaveFolder() + "/" + FileName();
}

// The hook gets the bare save name, while the file check uses the full path with its extension.
bool SaveFile::StoredSaveExists() const {
    return Hooks().Exists ? Hooks().Exists(m_SaveName) : IO::FileExists(SavePath());
}

std::string SaveFile::LoadText() const {
    if (Hooks().LoadData) {
        return Hooks().LoadData(m_SaveName);
    }
    std::string text;
    // The result is not checked here; in JSON mode, LoadSave recognises a failed read by the empty
    // text.
    IO::LoadFile(SavePath(), text);
    return text;
}

void SaveFile::StoreText(const std::string& text) const {
    // SaveData and LoadData belong together: with only one of them set, text would be written to
    // one place and read from another.
    if (Hooks().SaveData) {
        Hooks().SaveData(m_SaveName, text);
    } else {
        IO::SaveFile(SaveFolder(), FileName(), text);
    }
}

}  // namespace ZADidaz
