#include "online/cloud/GlobalTendanciesHelper.h"

namespace Quorvel::PlayfabOnline {

std::optional<std::vector<GetGlobalTendanciesSong>> GlobalTendanciesHelper::GetGlobalTendanciesPerMode(
    const GetGlobalTendanciesResponse& answer, Quorvel::GameModes mode, bool subscribed) {
    const std::optional<GetGlobalTendanciesResponse::SongsByKey>* picked = nullptr;
    const char* key = nullptr;
    switch (mode) {
        case Quorvel::GameModes::Any:
            picked = subscribed ? &answer.BV : &answer.BF;
            key = "Any";
            break;
        case Quorvel::GameModes::Feat:
            picked = subscribed ? &answer.FV : &answer.FF;
            key = "Feat";
            break;
        case Quorvel::GameModes::Classic:
            picked = subscribed ? &answer.CV : &answer.CF;
            key = "Classic";
            break;
        default:
            return std::nullopt;
    }
    if (!*picked) {
        return std::nullopt;
    }
    const auto found = (*picked)->find(key);
    if (found == (*picked)->end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace Quorvel::PlayfabOnline
