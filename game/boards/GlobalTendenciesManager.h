#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/globals/Skus.h"
#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "online/cloud/CloudAnswers.h"

namespace Quorvel {

/// The songs that players sing most, per SKU, in six categories (Classic, Feat or both modes; free or subscribed
/// players), fetched with one call per category. It answers ranked lists for a mode and a player group, for one SKU
/// or summed over all, each computed once and kept until the next answer. The 2024 line tells no callback. Main
/// thread only.
class GlobalTendenciesManager : public Engine::Behaviour {
public:
    enum class SubType : int { Free = 0, Vip = 1, Both = 2 };

    using Response = PlayfabOnline::GetGlobalTendanciesResponse;
    using Song = PlayfabOnline::GetGlobalTendanciesSong;
    using SongsBySku = Response::SongsByKey;
    using Ranked = std::vector<Song>;

    static void Describe(Engine::TypeBuilder<GlobalTendenciesManager>& type);

    static Engine::Ref<GlobalTendenciesManager> Instance(Engine::Edition edition = Engine::CreationEdition());

    GlobalTendenciesManager();
    ~GlobalTendenciesManager() override;

    void InitQv();

    /// Asks the six categories; the callback (2025 only) hears false when signed out or an answer is missing, and true
    /// after every answer, complete or not.
    void RetrieveGlobalTendencies(std::function<void(bool)> callback = nullptr);

    /// True when the ranked list has at least one song; the list is handed out also when it is empty.
    bool TryGetTendenciesForSku(QBGame::GameModes mode, SubType group, QBGame::Skus sku, Ranked& list);
    bool TryGetTendenciesForSku(QBGame::GameModes mode, SubType group, ::ZR2024::QBGame::Skus sku, Ranked& list);
    /// The same by the SKU's name, as the answer keys it.
    bool TryGetTendenciesForSkuName(QBGame::GameModes mode, SubType group, const std::string& sku, Ranked& list);
    bool TryGetTendenciesAllSkus(QBGame::GameModes mode, SubType group, Ranked& list);
    /// The category maps to merge, in order; none for a mode or group without categories.
    std::optional<std::vector<const SongsBySku*>> GetTendenciesForModeAndSubType(QBGame::GameModes mode,
                                                                                 SubType group) const;

    /// Larger play count first; a pair with a missing song counts as equal.
    static bool Comparer(const Song& left, const Song& right);

    bool Retrieved() const { return _retrieved; }

private:
    bool LoggedIn() const;
    void OnAnswer(const std::shared_ptr<Response>& answer, const std::function<void(bool)>& callback);

    Engine::Edition m_Edition;
    std::map<std::tuple<QBGame::GameModes, SubType, std::string>, Ranked> _skuCache;
    std::map<std::pair<QBGame::GameModes, SubType>, Ranked> _allSkuCache;
    bool _retrieved = false;
    std::shared_ptr<Response> _response;
};

}  // namespace Quorvel
