/*
 * Finds bot avatar assets by id and loads or releases them through their references. InitIndexer
 * maps each id's text to a position in the list, and the calls that take an id translate it
 * through that map before passing on to their counterparts that take a position. Loading comes in
 * three forms: synchronous, with a callback, and as a routine. All of them work on the same
 * AssetReference, so a load begun by one caller is shared by the others.
 */
#include "game/stage/bots/BotAvatarsDatabase.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/reflection/TypeOf.h"
#include "game/assets/AddressablesQv.h"
#include "game/screens/stack/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<BotAvatarsDatabase> c_BotAvatarsDatabaseType("Quorvel.BotAvatarsDatabase");

}  // namespace

void BotAvatarsDatabase::Describe(Engine::TypeBuilder<BotAvatarsDatabase>& type) {
    type.Field("references", &BotAvatarsDatabase::references);
    type.Method("InitQv", &BotAvatarsDatabase::InitQv);
}

Engine::Ref<BotAvatarsDatabase> BotAvatarsDatabase::GetInstance() {
    const Engine::Ref<GameManager> manager = GameManager::Instance();
    if (!manager) {
        return nullptr;
    }
    return manager->BotAvatarsDatabase().As<BotAvatarsDatabase>();
}

void BotAvatarsDatabase::InitIndexer() {
    // Filled locally and moved into place at the end, so a duplicate leaves the previous index
    // untouched. IDs 7, 12, 7 throw at position 2. The index stores positions, so it must be
    // rebuilt whenever references is reordered or changed.
    std::map<std::string, int> indexer;
    for (std::size_t position = 0; position < references.size(); ++position) {
        const std::string id = std::to_string(references[position].ID);
        if (!indexer.emplace(id, static_cast<int>(position)).second) {
            throw std::invalid_argument(fmt::format("Two bot avatars have the ID {}", id));
        }
    }
    _indexer = std::move(indexer);
}

bool BotAvatarsDatabase::ContainsID(const std::string& id) const {
    // Ids are matched as text: "7" finds the bot with ID 7, "07" does not.
    return _indexer.contains(id);
}

bool BotAvatarsDatabase::TryGetIndex(const std::string& id, int& position) const {
    const auto found = _indexer.find(id);
    if (found == _indexer.end()) {
        // On a miss position keeps the caller's value, so the result has to be checked first.
        return false;
    }
    position = found->second;
    return true;
}

Engine::Ref<BotAvatar> BotAvatarsDatabase::GetByID(const std::string& id) {
    int position = 0;
    if (!TryGetIndex(id, position)) {
        return nullptr;
    }
    return GetByIndex(position);
}

Engine::Ref<BotAvatar> BotAvatarsDatabase::GetByIndex(int position) {
    if (position < 0 || position >= static_cast<int>(references.size())) {
        return nullptr;
    }
    return AddressablesQv::GetAsset<BotAvatar>(references[position].asset);
}

void BotAvatarsDatabase::LoadByID(const std::string& id, BotAvatarLoadEvent callback) {
    int position = 0;
    if (TryGetIndex(id, position)) {
        LoadByIndex(position, std::move(callback));
        return;
    }
    if (callback) {
        callback(BotAvatarLoadResult::Failed());
    }
}

void BotAvatarsDatabase::LoadByIndex(int position, BotAvatarLoadEvent callback) {
    // A bad position throws here, before the callback could be called.
    Engine::AssetReference& asset = At(position).asset;
    // A load already held is reported as it stands and not waited for, so the callback may see an
    // unfinished status and no asset.
    if (const std::shared_ptr<Engine::AssetOperation> held = asset.Operation()) {
        if (callback) {
            callback(CreateLoadResult(*held));
        }
        return;
    }
    const std::shared_ptr<Engine::AssetOperation> operation = asset.LoadAsync<BotAvatar>();
    // The load has been started by now, so passing no callback works as a preload.
    if (!callback) {
        return;
    }
    // Weakly: the operation keeps its handlers, so a strong capture would keep it alive when it never completes.
    const std::weak_ptr<Engine::AssetOperation> weak = operation;
    operation->OnCompleted(nullptr, [weak, callback = std::move(callback)] {
        if (const std::shared_ptr<Engine::AssetOperation> done = weak.lock()) {
            callback(CreateLoadResult(*done));
        }
    });
}

// The id and the result holder are taken by value, so they live in the coroutine's frame and
// outlast the caller's own variables.
Engine::Routine BotAvatarsDatabase::LoadByID(std::string id, std::shared_ptr<BotAvatarLoadResultReference> result) {
    int position = 0;
    if (!TryGetIndex(id, position)) {
        if (result) {
            result->Result = BotAvatarLoadResult::Failed();
        }
        co_return;
    }
    co_await LoadByIndex(position, std::move(result));
}

Engine::Routine BotAvatarsDatabase::LoadByIndex(int position, std::shared_ptr<BotAvatarLoadResultReference> result) {
    // This reference points into the references vector and is used again after the wait, so the
    // vector must not be resized while a load runs.
    Engine::AssetReference& asset = At(position).asset;
    co_await AddressablesQv::LoadAsset<BotAvatar>(asset);
    if (result) {
        // Fetched after the wait, since the reference may hold no operation by then; that case is
        // answered as Failed.
        const std::shared_ptr<Engine::AssetOperation> operation = asset.Operation();
        result->Result = operation ? CreateLoadResult(*operation) : BotAvatarLoadResult::Failed();
    }
}

BotAvatarLoadResult BotAvatarsDatabase::CreateLoadResult(const Engine::AssetOperation& operation) {
    return {operation.Status(), operation.Result().As<BotAvatar>()};
}

void BotAvatarsDatabase::ReleaseByID(const std::string& id) {
    int position = 0;
    if (TryGetIndex(id, position)) {
        ReleaseByIndex(position);
    }
}

void BotAvatarsDatabase::ReleaseByIndex(int position) {
    // Out of range is ignored here and in GetByIndex, whereas the loading calls go through At and
    // throw.
    if (position < 0 || position >= static_cast<int>(references.size())) {
        return;
    }
    AddressablesQv::ReleaseAssetRef(references[position].asset);
}

// Bounds-checked access for the loading calls. With 3 references, positions 0 to 2 are accepted,
// and -1 or 3 throws.
BotAvatarReference& BotAvatarsDatabase::At(int position) {
    if (position < 0 || position >= static_cast<int>(references.size())) {
        throw std::out_of_range(fmt::format("No bot avatar at position {} of {}", position, references.size()));
    }
    return references[position];
}

}  // namespace Quorvel
