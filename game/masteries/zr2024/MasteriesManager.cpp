/*
 * Holds the 2024 line's masteries and reward packages and finds which mastery grants an item.
 * `Awake` reads the packages from a CSV asset and registers the personalization adapter; `Start`
 * then connects to the online facade, whose season data adds masteries or updates their steps.
 * Queries work on a fresh snapshot from `AllMasteries`, while package lookups return pointers into
 * `Packages`. The `GetMasteries` overloads append to the caller's list and skip ids already in it,
 * so several calls can build one list.
 */
#include "game/masteries/zr2024/MasteriesManager.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cctype>

#include "avatar/personalization/zr2024/UnlockablePersonalization.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/text/Culture.h"
#include "game/masteries/zr2024/MasteriesManagerPersonalizations.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<MasteriesManager> c_MasteriesManager("ZR2024.Quorvel.MasteriesManager");

constexpr std::string_view c_PackageTitle = "Package/Title";
// Cells 1 to 3 of a line are read as rewards; further cells are ignored.
constexpr std::size_t c_RewardCells = 3;

struct MasteriesManagerStatics {
    Engine::Ref<MasteriesManager> instance;
};

std::string Lower(std::string_view text) {
    std::string lowered(text);
    // The letter is taken as unsigned char because `std::tolower` is undefined for negative values
    // other than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lowered;
}

// The names are searched for in lowercased `Info` text, so they have to be lowercase themselves.
std::string_view ModeName(GameModes mode) {
    switch (mode) {
        case GameModes::Career:
            return "career";
        case GameModes::Classic:
            return "classic";
        case GameModes::Feat:
            return "feat";
        case GameModes::Fest:
            return "fest";
        default:
            return "any";
    }
}

// The table is indexed by the enum's value, so its order has to follow `Genre`. A value past the
// end gives an empty name, which the caller has to treat as no match.
std::string_view GenreName(Genre genre) {
    static constexpr std::array<std::string_view, 10> c_Names = {"pop",     "hiphop",  "ballad", "rock",   "rnb",
                                                                 "electro", "country", "latin",  "summer", "count"};
    const auto index = static_cast<std::size_t>(genre);
    return index < c_Names.size() ? c_Names[index] : std::string_view();
}

/// Each CR and each LF ends a line, so a CR LF pair leaves an empty line between them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    // There is always one part more than there are separators, so the result is never empty and
    // `front()` is valid even for empty text. "7,,a/b" split at commas gives "7", "" and "a/b".
    // The parts are views into `text`, which has to outlive them.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of(separators, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// Compares ids and not pointers, so two objects with one id count as the same mastery.
bool HasId(const std::vector<MasteriesManager::MasteryPtr>& list, std::int32_t id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& mastery) { return mastery && mastery->Id == id; });
}

}  // namespace

void MasteriesManager::Describe(Engine::TypeBuilder<MasteriesManager>& type) {
    type.Field("Masteries", &MasteriesManager::Masteries);
    type.Field("Badges", &MasteriesManager::Badges);
    type.Field("m_PackagesCSV", &MasteriesManager::m_PackagesCSV);
}

Engine::Ref<MasteriesManager> MasteriesManager::Instance() {
    return Engine::ProcessState<MasteriesManagerStatics>().instance;
}

MasteriesManager::MasteriesManager() = default;
MasteriesManager::~MasteriesManager() = default;

void MasteriesManager::Awake() {
    InitQv();
}

void MasteriesManager::Start() {
    PlayfabInstance* facade = PlayfabInstance::Instance(Engine::Edition::ZR2024);
    if (!facade) {
        return;
    }
    const Engine::Ref<MasteriesManager> self(this);
    facade->SetSeasonsMasteriesHandler([self](const std::shared_ptr<MultiplayerShared::SeasonSkuConfig>& seasons) {
        // The handler can run long after `Start`, so the reference to the manager is tested on
        // every call.
        if (self && seasons) {
            self->AddSeasonsMasteries(*seasons);
        }
    });
    IPersonalizationMasteries::SetSeasonsSource([]() -> std::shared_ptr<MultiplayerShared::SeasonSkuConfig> {
        // The facade is looked up on each call instead of being captured, so the source follows
        // whichever instance is current.
        PlayfabInstance* current = PlayfabInstance::Instance(Engine::Edition::ZR2024);
        return current ? current->Seasons() : nullptr;
    });
}

void MasteriesManager::InitQv() {
    Engine::ProcessState<MasteriesManagerStatics>().instance = this;
    // Without this, a second run would append every package again.
    Packages.clear();
    ReadPackages();
    UpdateLocalization();
    m_Personalizations = std::make_shared<MasteriesManagerPersonalizations>(*this);
    IPersonalizationMasteries::SetInstance(m_Personalizations);
}

void MasteriesManager::ReadPackages() {
    if (!m_PackagesCSV || m_PackagesCSV->Text().empty()) {
        Engine::Log::Error("MasteriesManager.m_PackagesCSV is missing", this);
        return;
    }
    // The invariant culture keeps the parsing of ids independent of the player's language.
    const Engine::Culture& invariant = Engine::Culture::Invariant();
    for (const std::string_view line : Split(m_PackagesCSV->Text(), "\r\n")) {
        const std::vector<std::string_view> cells = Split(line, ",");
        const std::optional<std::int32_t> id = invariant.ParseInt<std::int32_t>(cells.front());
        // Skips whatever does not start with a positive id, which includes a heading row and the
        // empty lines that CR LF pairs leave.
        if (!id || *id <= 0) {
            continue;
        }
        Package package;
        package.id = *id;
        NamePackage(package);
        // The line "12,hat/red,,shoe/blue" gives package 12 two rewards, (hat, red) and (shoe,
        // blue). The bound on `cells.size()` allows lines with fewer cells.
        for (std::size_t cell = 1; cell <= c_RewardCells && cell < cells.size(); ++cell) {
            if (cells[cell].empty()) {
                continue;
            }
            const std::vector<std::string_view> parts = Split(cells[cell], "/");
            // A cell without a slash is logged and dropped, but the rest of the line still counts.
            // Parts after the second are ignored.
            if (parts.size() < 2) {
                Engine::Log::Info(cells[cell]);
                continue;
            }
            package.rewards.push_back({std::string(parts[0]), std::string(parts[1])});
        }
        Packages.push_back(std::move(package));
    }
}

void MasteriesManager::UpdateLocalization() {
    for (Package& package : Packages) {
        NamePackage(package);
    }
}

// The name is cleared first, so a missing term leaves it empty and not in an earlier language.
void MasteriesManager::NamePackage(Package& package) {
    package.name.clear();
    if (const auto title = Engine::Terms::TryTranslate(c_PackageTitle)) {
        package.name = fmt::format("{} {}", *title, package.id);
    } else {
        Engine::Log::Error("Problem with getting the term : Package/Title");
    }
}

// Builds a new vector of the non-null masteries on each call, so a caller may add to `Masteries`
// while it walks the result. The masteries themselves are shared, not copied.
std::vector<MasteriesManager::MasteryPtr> MasteriesManager::AllMasteries() const {
    std::vector<MasteryPtr> masteries;
    if (!Masteries) {
        return masteries;
    }
    for (const auto& reference : Masteries->Items()) {
        if (MasteryPtr mastery = reference ? reference->Value() : nullptr) {
            masteries.push_back(std::move(mastery));
        }
    }
    return masteries;
}

void MasteriesManager::GetMasteries(std::vector<MasteryPtr>& list, MasteryCategory category) const {
    std::int32_t seasonMastery = -1;
    // Kept apart from the id so that a mastery whose id happens to be -1 does not match when no
    // season runs.
    bool seasonRuns = false;
    if (category == MasteryCategory::ZRMA) {
        PlayfabInstance* facade = PlayfabInstance::Instance(Engine::Edition::ZR2024);
        const auto seasons = facade ? facade->Seasons() : nullptr;
        const auto current = seasons ? seasons->CurrentSeason() : nullptr;
        seasonRuns = current != nullptr;
        seasonMastery = current ? current->SeasonMasteryId() : -1;
    }
    for (const MasteryPtr& mastery : AllMasteries()) {
        if (mastery->Category != category) {
            continue;
        }
        if (category == MasteryCategory::ZRMA && (!seasonRuns || mastery->Id != seasonMastery)) {
            continue;
        }
        if (!HasId(list, mastery->Id)) {
            list.push_back(mastery);
        }
    }
}

void MasteriesManager::GetMasteries(std::vector<MasteryPtr>& list, GameModes mode, bool specificStageChecking) const {
    const bool stageCheck = specificStageChecking && mode == GameModes::Fest;
    PlayfabInstance* facade = PlayfabInstance::Instance(Engine::Edition::ZR2024);
    // Without a facade the stage counts as local.
    const bool local =
        (facade ? facade->StageType() : MultiplayerShared::StageType::Local) == MultiplayerShared::StageType::Local;
    const std::string_view modeName = ModeName(mode);
    for (const MasteryPtr& mastery : AllMasteries()) {
        if (mastery->Category != MasteryCategory::Mode || Lower(mastery->Info).find(modeName) == std::string::npos ||
            HasId(list, mastery->Id)) {
            continue;
        }
        // Only the festival mode is narrowed by stage. On a local stage `Info` has to contain
        // "Local", on any other "Main"; text with neither is dropped. Unlike the mode name, these
        // words are matched with their case.
        if (stageCheck) {
            const bool main = mastery->Info.find("Main") != std::string::npos;
            const bool localStage = mastery->Info.find("Local") != std::string::npos;
            if (!((main && !local) || (localStage && local))) {
                continue;
            }
        }
        list.push_back(mastery);
    }
}

void MasteriesManager::GetMasteries(std::vector<MasteryPtr>& list, Genre genre) const {
    const std::string_view genreName = GenreName(genre);
    for (const MasteryPtr& mastery : AllMasteries()) {
        // The test for an empty name is needed because `find` with an empty string succeeds at
        // position 0, which would let every genre mastery through.
        if (mastery->Category == MasteryCategory::Genre && !genreName.empty() &&
            Lower(mastery->Info).find(genreName) != std::string::npos && !HasId(list, mastery->Id)) {
            list.push_back(mastery);
        }
    }
}

MasteriesManager::MasteryPtr MasteriesManager::FindMastery(std::int32_t id) const {
    for (MasteryPtr& mastery : AllMasteries()) {
        if (mastery->Id == id) {
            // Moves out of the temporary snapshot, so the pointer held by `Masteries` stays
            // intact.
            return std::move(mastery);
        }
    }
    return nullptr;
}

int MasteriesManager::GetLevelMasteries() const {
    int highest = 0;
    for (const MasteryPtr& mastery : AllMasteries()) {
        // Id 0 and ids above 19 do not count towards the highest level.
        if (mastery->Id != 0 && mastery->Id <= 19) {
            highest = std::max(highest, static_cast<int>(mastery->SavedData()->currentLevel));
        }
    }
    return highest;
}

void MasteriesManager::AddSeasonsMasteries(const MultiplayerShared::SeasonSkuConfig& seasons) {
    if (!Masteries) {
        return;
    }
    for (const auto& season : seasons.Seasons) {
        if (!season || !season->Mastery.IsMap()) {
            continue;
        }
        Mastery received;
        // A season whose mastery cannot be read is logged and skipped, so the remaining seasons
        // are still handled.
        try {
            received = Engine::Json::FromNode<Mastery>(season->Mastery);
        } catch (const std::exception& error) {
            Engine::Log::Error(
                fmt::format("[MasteriesManager.AddSeasonsMasteries] season {}: {}", season->Id, error.what()));
            continue;
        }
        MasteryPtr known;
        // The snapshot is taken anew for each season, so a mastery added for an earlier season is
        // found here. Receiving the same data again therefore updates steps and adds no duplicate.
        for (const MasteryPtr& mastery : AllMasteries()) {
            if (mastery->Id == received.Id) {
                known = mastery;
                break;
            }
        }
        if (known) {
            // Only the steps are replaced. The object stays the same, so whoever holds it sees the
            // new thresholds.
            known->lvlSteps = received.lvlSteps;
            continue;
        }
        MasteryPtr added = received.Clone();
        // A mastery added from season data is put in the ZRMA category whatever the data says,
        // which makes `GetMasteries` offer it only while its season runs.
        added->Category = MasteryCategory::ZRMA;
        added->Id = received.Id;
        Masteries->Add(std::make_shared<DataAssets::Variables::MasteryReference>(std::move(added)));
    }
}

// The first package in CSV order wins. The pointer leads into `Packages` and is invalid once
// `InitQv` runs again, so it should not be kept.
const Package* MasteriesManager::FindPackage(std::string_view personalizationID) const {
    for (const Package& package : Packages) {
        for (const RewardData& reward : package.rewards) {
            if (reward.RewardName == personalizationID) {
                return &package;
            }
        }
    }
    return nullptr;
}

const Package* MasteriesManager::GetPackageFromUnlockablePersonalization(const UnlockablePersonalization& item) const {
    return FindPackage(item.PersonalizationID);
}

MasteriesManager::MasteryPtr MasteriesManager::GetMasteryFromUnlockablePersonalization(
    const UnlockablePersonalization& item, MasteryStep& step) const {
    // Reset first, so a null result does not leave an earlier call's values in `step`.
    step = {};
    const Package* package = FindPackage(item.PersonalizationID);
    if (!package) {
        return nullptr;
    }
    for (const MasteryPtr& mastery : AllMasteries()) {
        for (std::size_t index = 0; index < mastery->lvlSteps.size(); ++index) {
            if (mastery->lvlSteps[index].packageID == package->id) {
                // The first number is the zero-based index of the step, not a level: a package on
                // the third step gives 2, together with that step's threshold.
                step = {static_cast<int>(index), static_cast<float>(mastery->lvlSteps[index].valueNeeded)};
                return mastery;
            }
        }
    }
    return nullptr;
}

}  // namespace Quorvel::ZR2024
