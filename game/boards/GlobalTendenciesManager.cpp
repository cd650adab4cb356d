/*
 * Collects song tendencies from six separate requests into one stored answer and turns it into
 * ranked song lists on demand. A retrieval sends one request per category, and each answer goes
 * through `OnAnswer`, which drops the computed lists, fills the categories still absent and marks
 * the data as retrieved once all six are held. The list readers look in their cache first;
 * otherwise they pick the category maps for the mode and group, merge equal songs, sort by plays
 * and cache the result. Until all six categories are in they return false, so a retrieval has to
 * come first.
 */
#include "game/boards/GlobalTendenciesManager.h"

#include <algorithm>
#include <array>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/Json.h"
#include "game/boards/GlobalTendenciesComparer.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<GlobalTendenciesManager> c_GlobalTendenciesManagerType("Quorvel.GlobalTendenciesManager");

using Category = std::optional<GlobalTendenciesManager::SongsBySku> GlobalTendenciesManager::Response::*;

// The order in which the categories are asked.
constexpr std::array<GetGlobalTendanciesParameter, 6> c_RequestOrder{
    GetGlobalTendanciesParameter::ClassicFree, GetGlobalTendanciesParameter::FeatFree,
    GetGlobalTendanciesParameter::BothFree,    GetGlobalTendanciesParameter::ClassicVip,
    GetGlobalTendanciesParameter::FeatVip,     GetGlobalTendanciesParameter::BothVip};

// The order in which an answer's categories are taken into the stored one.
constexpr std::array<Category, 6> c_MergeOrder{
    &GlobalTendenciesManager::Response::CF, &GlobalTendenciesManager::Response::CV,
    &GlobalTendenciesManager::Response::FF, &GlobalTendenciesManager::Response::FV,
    &GlobalTendenciesManager::Response::BF, &GlobalTendenciesManager::Response::BV};

struct TendenciesStatics {
    Engine::Ref<GlobalTendenciesManager> instance;
};

// The state is kept per edition, so managers of two editions register side by side without
// replacing each other.
TendenciesStatics& TendencyStatics(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<TendenciesStatics>>()[edition];
}

/// Adds a song to the list, summing the plays of one already there and keeping the larger share.
void MergeSong(GlobalTendenciesManager::Ranked& list, const GlobalTendenciesManager::Song& song) {
    // Songs are matched by `I` alone, so a list built only through this function holds each `I`
    // once.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&song](const GlobalTendenciesManager::Song& held) { return held.I == song.I; });
    if (found == list.end()) {
        list.push_back(song);
        return;
    }
    // Plays add up but shares do not: a song held with PT 10 and PP 3 that meets PT 5 and PP 4
    // becomes PT 15 and PP 4. The list owns copies, so the stored answer keeps its own numbers.
    found->PT += song.PT;
    found->PP = std::max(found->PP, song.PP);
}

}  // namespace

void GlobalTendenciesManager::Describe(Engine::TypeBuilder<GlobalTendenciesManager>& /*type*/) {}

Engine::Ref<GlobalTendenciesManager> GlobalTendenciesManager::Instance(Engine::Edition edition) {
    return TendencyStatics(edition).instance;
}

GlobalTendenciesManager::GlobalTendenciesManager() : m_Edition(Engine::CreationEdition()) {}

GlobalTendenciesManager::~GlobalTendenciesManager() = default;

void GlobalTendenciesManager::InitQv() {
    TendencyStatics(m_Edition).instance = this;
}

bool GlobalTendenciesManager::Comparer(const Song& left, const Song& right) {
    return GlobalTendenciesComparer()(left, right);
}

bool GlobalTendenciesManager::LoggedIn() const {
    const PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    if (!facade) {
        return false;
    }
    return m_Edition == Engine::Edition::ZR2024 ? facade->PlayfabLoggedIn() : facade->PlayfabLoggedInAndPatchApplied();
}

void GlobalTendenciesManager::RetrieveGlobalTendencies(std::function<void(bool)> callback) {
    if (m_Edition == Engine::Edition::ZR2024) {
        // Emptying the callback here lets the null checks further on keep the 2024 line silent,
        // without another edition test.
        callback = nullptr;
    }
    if (!LoggedIn()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // `LoggedIn` has just returned true, which it does only with a facade present, so the pointer
    // needs no check.
    PlayfabInstance* facade = PlayfabInstance::Instance(m_Edition);
    const Engine::Ref<GlobalTendenciesManager> self(this);
    // The requests go out without waiting for one another. `OnAnswer` does not depend on the order
    // of the answers, and it runs the callback for each of them, so one retrieval can call it
    // several times.
    for (const GetGlobalTendanciesParameter category : c_RequestOrder) {
        facade->GetGlobalTendancies(
            category,
            [self, callback](std::shared_ptr<Response> answer) {
                if (self) {
                    self->OnAnswer(answer, callback);
                }
            },
            [](const Backend::PlayFabError& error) {
                Engine::Log::Error("[PlayfabInstance].GetGlobalTendencies error: " + error.GenerateErrorReport());
            });
    }
}

void GlobalTendenciesManager::OnAnswer(const std::shared_ptr<Response>& answer,
                                       const std::function<void(bool)>& callback) {
    // Both caches were computed from the stored categories, so they are dropped before an answer
    // can add to those.
    _skuCache.clear();
    _allSkuCache.clear();
    // The store is created only for a real answer. The merge below can therefore dereference it,
    // while a null first answer leaves it null.
    if (!_response && answer) {
        _response = std::make_shared<Response>();
    }
    // Stays false until the check below finds all six categories. A null answer returns before
    // that, so the lists are closed until the next real answer, even when six categories are held.
    _retrieved = false;
    if (!answer) {
        Engine::Log::Error("[GlobalTendenciesManager].RetrieveGlobalTendencies: response is null");
        if (callback) {
            callback(false);
        }
        return;
    }
    // A category already held stays: later answers never replace it.
    bool complete = true;
    for (const Category category : c_MergeOrder) {
        if ((*answer).*category && !((*_response).*category)) {
            (*_response).*category = (*answer).*category;
        }
        // This tests the store, not the answer: with only CF and CV merged so far, four categories
        // are missing and the result is false; the answer that brings the last one makes it true.
        complete = complete && ((*_response).*category).has_value();
    }
    if (complete) {
        _retrieved = true;
        Engine::Log::Info("[PlayfabInstance].GetGlobalTendencies success: " + Engine::Json::ToJson(*answer));
    }
    if (callback) {
        callback(true);
    }
}

std::optional<std::vector<const GlobalTendenciesManager::SongsBySku*>>
GlobalTendenciesManager::GetTendenciesForModeAndSubType(QBGame::GameModes mode, SubType group) const {
    if (!_response) {
        return std::nullopt;
    }
    const std::optional<SongsBySku>* free = nullptr;
    const std::optional<SongsBySku>* vip = nullptr;
    switch (mode) {
        case QBGame::GameModes::Any:
            free = &_response->BF;
            vip = &_response->BV;
            break;
        case QBGame::GameModes::Feat:
            free = &_response->FF;
            vip = &_response->FV;
            break;
        case QBGame::GameModes::Classic:
            free = &_response->CF;
            vip = &_response->CV;
            break;
        default:
            return std::nullopt;
    }
    // The pointers lead into the stored answer, not to copies. A category that has not arrived
    // becomes null, and the merging callers skip it.
    const auto map = [](const std::optional<SongsBySku>* category) { return *category ? &**category : nullptr; };
    switch (group) {
        case SubType::Free:
            return std::vector<const SongsBySku*>{map(free)};
        case SubType::Vip:
            return std::vector<const SongsBySku*>{map(vip)};
        case SubType::Both:
            return std::vector<const SongsBySku*>{map(free), map(vip)};
    }
    return std::nullopt;
}

bool GlobalTendenciesManager::TryGetTendenciesForSku(QBGame::GameModes mode, SubType group, QBGame::Skus sku,
                                                     Ranked& list) {
    return TryGetTendenciesForSkuName(mode, group, Engine::EnumName(sku), list);
}

bool GlobalTendenciesManager::TryGetTendenciesForSku(QBGame::GameModes mode, SubType group, ::ZR2024::QBGame::Skus sku,
                                                     Ranked& list) {
    return TryGetTendenciesForSkuName(mode, group, Engine::EnumName(sku), list);
}

bool GlobalTendenciesManager::TryGetTendenciesForSkuName(QBGame::GameModes mode, SubType group, const std::string& sku,
                                                         Ranked& list) {
    const auto key = std::make_tuple(mode, group, sku);
    // The cache is asked before the retrieval and login tests, so a computed list is served until
    // the next answer clears it. Empty lists are cached too and return false without another
    // merge.
    if (const auto cached = _skuCache.find(key); cached != _skuCache.end()) {
        list = cached->second;
        return !list.empty();
    }
    // On this return and the next, `list` keeps whatever the caller passed in.
    if (!_retrieved || !LoggedIn()) {
        return false;
    }
    const auto categories = GetTendenciesForModeAndSubType(mode, group);
    if (!categories) {
        return false;
    }
    Ranked merged;
    for (const SongsBySku* category : *categories) {
        if (!category) {
            continue;
        }
        if (const auto songs = category->find(sku); songs != category->end()) {
            for (const Song& song : songs->second) {
                MergeSong(merged, song);
            }
        }
    }
    // The sort is stable, so songs with equal plays keep their merge order: for `Both`, the free
    // category's songs come before those found only in the subscribed one.
    std::stable_sort(merged.begin(), merged.end(), Comparer);
    // The assignments run from right to left: the merged list is moved into the cache, then copied
    // from there to the caller, who may change it freely.
    list = _skuCache[key] = std::move(merged);
    return !list.empty();
}

bool GlobalTendenciesManager::TryGetTendenciesAllSkus(QBGame::GameModes mode, SubType group, Ranked& list) {
    const auto key = std::make_pair(mode, group);
    if (const auto cached = _allSkuCache.find(key); cached != _allSkuCache.end()) {
        list = cached->second;
        return !list.empty();
    }
    if (!_retrieved || !LoggedIn()) {
        return false;
    }
    const auto categories = GetTendenciesForModeAndSubType(mode, group);
    if (!categories) {
        return false;
    }
    Ranked merged;
    for (const SongsBySku* category : *categories) {
        if (!category) {
            continue;
        }
        // The SKU name plays no part in the merge: a song with 10 plays under one SKU and 7 under
        // another ends as one entry with 17.
        for (const auto& [skuName, songs] : *category) {
            for (const Song& song : songs) {
                MergeSong(merged, song);
            }
        }
    }
    std::stable_sort(merged.begin(), merged.end(), Comparer);
    list = _allSkuCache[key] = std::move(merged);
    return !list.empty();
}

}  // namespace Quorvel
