#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Event.h"
#include "online/packs/DLCMobile.h"
#include "online/packs/DLCSong.h"
#include "online/packs/PackCatalogue.h"
#include "online/packs/zr2024/DLCMobile.h"

namespace Quorvel::MultiplayerShared {
struct SKUConfig;
}

namespace Quorvel {

/// Fills an edition's song catalogue with the songs of its catalogue packs and sets the app's current SKU from the
/// pack it read: in 2025 from the seven pack files that come with the app, in 2024 from one pack that may lie in the
/// app's "DLCMobile" folder. The edition's game manager calls `Init` (and in 2024 `EnumerateContent`) when it is made.
/// One manager per edition, made on first use. Main thread only.
class DLCManager {
public:
    /// The number of packs installed; 0 after each applied pack.
    using OnDLCEventHandler = Engine::Event<int>;

    static DLCManager& Instance(Engine::Edition edition);
    static OnDLCEventHandler& OnAllDLCInstalled(Engine::Edition edition);
    /// The edition's catalogue, which the packs fill. Null until the catalogue registers.
    static void SetCatalogue(Engine::Edition edition, std::shared_ptr<PackCatalogue> catalogue);

    explicit DLCManager(Engine::Edition edition);

    /// Clears `IsDLCSKUInstalled` and starts the platform part; the 2025 one reads every pack at once.
    void Init();
    /// Clears `BShouldInstallDLC`; the 2024 line first reads the pack of its folder.
    void EnumerateContent();
    void AllDlcInstalled(int count);
    /// Always false: nothing fills the list.
    bool IsDLCAlreadyInstalled(const std::string& id) const;
    /// The song described by the XML file; none when the file cannot be read.
    std::optional<DLCSong> GetSongInfo(const std::string& path) const;

    /// Adds the pack's songs as pack songs below `dlcPath` and makes its name the current SKU. `skipKnownIds` leaves
    /// out a song whose id the catalogue already holds; `logEachSong` logs each added one.
    void ApplyPack(const MultiplayerShared::SKUConfig& pack, const std::string& dlcPath, bool skipKnownIds,
                   bool logEachSong);
    /// Empties the catalogue, when there is one.
    void ClearCatalogue();

    Engine::Edition GetEdition() const { return m_Edition; }
    bool IsDLCSKUInstalled() const { return m_IsDLCSKUInstalled; }
    bool BShouldInstallDLC() const { return m_BShouldInstallDLC; }
    const std::string& DialogAssetPath() const { return dialogAssetPath; }
    void SetDialogAssetPath(std::string path) { dialogAssetPath = std::move(path); }
    /// The name of the edition's current SKU.
    std::string CurrentSkuName() const;

private:
    void ApplySku(const std::string& name);

    Engine::Edition m_Edition;
    std::string dialogAssetPath;
    std::vector<std::string> listDLCIdInstalled;
    bool m_BShouldInstallDLC = false;
    bool m_IsDLCSKUInstalled = false;
    std::variant<DLCMobile, ::ZR2024::Quorvel::DLCMobile> dlcManager;
};

}  // namespace Quorvel
