/*
 * Keeps one pack manager per edition and turns installed packs into catalogue songs and a current
 * SKU. The manager holds the edition's platform part in a variant, to which `Init` and
 * `EnumerateContent` delegate. `ApplyPack` adds a pack's songs to the catalogue and then sets the
 * SKU in that edition's own globals. Manager, event and catalogue sit side by side in process
 * state, so the event and the catalogue can be set up before the manager exists.
 */
#include "online/packs/DLCManager.h"

#include <map>

#include "app/globals/GameGlobals.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "game/seasons/SkuConfig.h"

namespace Quorvel {
namespace {

// One set per edition. The catalogue may be null, and its users here check for that.
struct Statics {
    std::unique_ptr<DLCManager> manager;
    DLCManager::OnDLCEventHandler onAllDLCInstalled;
    std::shared_ptr<PackCatalogue> catalogue;
};

Statics& StaticsOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<Statics>>()[edition];
}

// The base pack, which every install has and which comes last, is named "Base" as the seasons name that SKU. Other
// names outside these tables also give `Base`, with an error: such a pack names no SKU of the edition.
const std::map<std::string, QBGame::Skus> c_Skus2025 = {
    {"Int", QBGame::Skus::Int}, {"Fr", QBGame::Skus::Fr},   {"Ger", QBGame::Skus::Ger},   {"Spa", QBGame::Skus::Spa},
    {"Uk", QBGame::Skus::Uk},   {"Aus", QBGame::Skus::Aus}, {"Base", QBGame::Skus::Base},
};
// The editions differ in one name: "Us" is known here but not in the 2025 table, and "Uk" the
// other way round. Lookups are case-sensitive.
const std::map<std::string, ::ZR2024::QBGame::Skus> c_Skus2024 = {
    {"Int", ::ZR2024::QBGame::Skus::Int},   {"Fr", ::ZR2024::QBGame::Skus::Fr}, {"Ger", ::ZR2024::QBGame::Skus::Ger},
    {"Spa", ::ZR2024::QBGame::Skus::Spa},   {"Us", ::ZR2024::QBGame::Skus::Us}, {"Aus", ::ZR2024::QBGame::Skus::Aus},
    {"Base", ::ZR2024::QBGame::Skus::Base},
};

}  // namespace

// Made on first use; the returned reference stays valid for as long as the edition's statics hold
// the manager.
DLCManager& DLCManager::Instance(Engine::Edition edition) {
    Statics& statics = StaticsOf(edition);
    if (!statics.manager) {
        statics.manager = std::make_unique<DLCManager>(edition);
    }
    return *statics.manager;
}

DLCManager::OnDLCEventHandler& DLCManager::OnAllDLCInstalled(Engine::Edition edition) {
    return StaticsOf(edition).onAllDLCInstalled;
}

void DLCManager::SetCatalogue(Engine::Edition edition, std::shared_ptr<PackCatalogue> catalogue) {
    StaticsOf(edition).catalogue = std::move(catalogue);
}

DLCManager::DLCManager(Engine::Edition edition) : m_Edition(edition) {
    if (edition == Engine::Edition::ZR2024) {
        // The 2024 edition swaps the variant's default alternative for its own; later calls pick
        // their branch by the type held.
        dlcManager.emplace<ZR2024::Quorvel::DLCMobile>();
    }
}

void DLCManager::Init() {
    // Reset before the platform part starts, so that a pack applied during its `Init` still leaves
    // the flag set.
    m_IsDLCSKUInstalled = false;
    if (auto* mobile = std::get_if<DLCMobile>(&dlcManager)) {
        mobile->Init(*this);
    } else {
        std::get<ZR2024::Quorvel::DLCMobile>(dlcManager).Init();
    }
}

void DLCManager::EnumerateContent() {
    if (auto* mobile = std::get_if<ZR2024::Quorvel::DLCMobile>(&dlcManager)) {
        mobile->EnumerateContent(*this);
    }
    // Cleared for both editions, although only the 2024 part has content to enumerate here.
    m_BShouldInstallDLC = false;
}

void DLCManager::AllDlcInstalled(int count) {
    // The SKU is read at this moment, so packs have to be applied before this call for the log to
    // show their result.
    Engine::Log::Info("[AllDlcInstalled] Sku found : " + CurrentSkuName());
    OnAllDLCInstalled(m_Edition).Raise(count);
}

bool DLCManager::IsDLCAlreadyInstalled(const std::string& id) const {
    return std::ranges::find(listDLCIdInstalled, id) != listDLCIdInstalled.end();
}

std::optional<DLCSong> DLCManager::GetSongInfo(const std::string& path) const {
    return DLCSong::ReadXml(path);
}

void DLCManager::ClearCatalogue() {
    if (const auto& catalogue = StaticsOf(m_Edition).catalogue) {
        catalogue->Clear();
    }
}

void DLCManager::ApplyPack(const MultiplayerShared::SKUConfig& pack, const std::string& dlcPath, bool skipKnownIds,
                           bool logEachSong) {
    // The copied pointer keeps the catalogue alive through the loop even if `SetCatalogue`
    // replaces it meanwhile. Without a catalogue no songs are added, yet the SKU and the installed
    // flag are still set.
    if (const std::shared_ptr<PackCatalogue> catalogue = StaticsOf(m_Edition).catalogue) {
        for (const auto& row : pack.songs) {
            // Null rows are skipped. Without `skipKnownIds`, a row whose id is already present is
            // handed to the catalogue again.
            if (!row || (skipKnownIds && catalogue->Contains(row->id))) {
                continue;
            }
            const std::string id = catalogue->AddPackSong(*row, dlcPath);
            if (logEachSong) {
                Engine::Log::Info("DLC Mobile ADD SONG : " + id);
            }
        }
    }
    ApplySku(pack.name);
    m_IsDLCSKUInstalled = true;
}

// Overwrites the current SKU on each call, so the pack applied last decides it. In the 2024
// edition "Uk" logs the error and gives `Base`.
void DLCManager::ApplySku(const std::string& name) {
    if (m_Edition == Engine::Edition::ZR2024) {
        const auto found = c_Skus2024.find(name);
        if (found == c_Skus2024.end()) {
            Engine::Log::Error("[EnumerateContent] No Sku found ");
        }
        ::ZR2024::QBGame::GameGlobals::Get().CurrentSku =
            found == c_Skus2024.end() ? ::ZR2024::QBGame::Skus::Base : found->second;
        // Ends here so that a 2024 pack never touches the 2025 globals.
        return;
    }
    const auto found = c_Skus2025.find(name);
    if (found == c_Skus2025.end()) {
        Engine::Log::Error("[EnumerateContent] No Sku found ");
    }
    QBGame::GameGlobals::SetCurrentSku(found == c_Skus2025.end() ? QBGame::Skus::Base : found->second);
}

std::string DLCManager::CurrentSkuName() const {
    if (m_Edition == Engine::Edition::ZR2024) {
        return Engine::EnumName(::ZR2024::QBGame::GameGlobals::Get().CurrentSku);
    }
    return Engine::EnumName(QBGame::GameGlobals::CurrentSku());
}

}  // namespace Quorvel
