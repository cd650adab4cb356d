#pragma once

#include <string>
#include <vector>

namespace Quorvel {

/// The name that a stage concert shows: that of its one genre or one theme when its criteria name exactly one, else
/// its own. The concert record belongs to the online stage, which hands over its name and criteria lists. Stateless;
/// main thread only.
class ConcertUtils {
public:
    static std::string GetLocalizedName(const std::string& name, const std::vector<std::string>& genres,
                                        const std::vector<std::string>& themes);

    /// For any concert record with `name` and `criteria.genres` and `criteria.themes`.
    template <class Concert>
    static std::string GetLocalizedName(const Concert& concert) {
        return GetLocalizedName(concert.name, concert.criteria.genres, concert.criteria.themes);
    }
};

}  // namespace Quorvel
