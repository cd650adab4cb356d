#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/Routine.h"
#include "game/stage/bots/BotAvatarLoadResult.h"
#include "game/stage/bots/BotAvatarReference.h"

namespace Quorvel {

/// The looks of the stage server's bots, one asset per bot, loaded on demand by the bot's id (its decimal text,
/// compared exactly) and kept in its reference until released. The identity cache of the backend client loads the
/// bots of a podium and releases them when it is cleared. The content calls `InitQv` before the first lookup.
/// Main thread only.
class BotAvatarsDatabase : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<BotAvatarsDatabase>& type);
    /// The game manager's database; null when it has none.
    static Engine::Ref<BotAvatarsDatabase> GetInstance();

    void InitQv() { InitIndexer(); }
    /// Throws std::invalid_argument when two references carry the same id.
    void InitIndexer();

    bool ContainsID(const std::string& id) const;
    bool TryGetIndex(const std::string& id, int& position) const;

    /// Loads synchronously when the bot is not loaded yet. Null for an unknown id or a position out of range.
    Engine::Ref<BotAvatar> GetByID(const std::string& id);
    Engine::Ref<BotAvatar> GetByIndex(int position);

    /// An unknown id answers at once with `Failed`.
    void LoadByID(const std::string& id, BotAvatarLoadEvent callback);
    /// A bot that holds a load already answers at once with that load's present status, which is none while it
    /// runs. Throws std::out_of_range for a position outside the references.
    void LoadByIndex(int position, BotAvatarLoadEvent callback);
    Engine::Routine LoadByID(std::string id, std::shared_ptr<BotAvatarLoadResultReference> result);
    Engine::Routine LoadByIndex(int position, std::shared_ptr<BotAvatarLoadResultReference> result);

    static BotAvatarLoadResult CreateLoadResult(const Engine::AssetOperation& operation);

    /// Does nothing for a bot that is unknown or not loaded.
    void ReleaseByID(const std::string& id);
    void ReleaseByIndex(int position);

    std::vector<BotAvatarReference> references;

private:
    BotAvatarReference& At(int position);

    std::map<std::string, int> _indexer;
};

}  // namespace Quorvel
