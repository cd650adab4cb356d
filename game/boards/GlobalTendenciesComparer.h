#pragma once

#include "online/cloud/CloudAnswers.h"

namespace Quorvel {

/// Ranks song tendencies by play count, larger first; songs with equal counts have no defined order.
struct GlobalTendenciesComparer {
    bool operator()(const PlayfabOnline::GetGlobalTendanciesSong& left,
                    const PlayfabOnline::GetGlobalTendanciesSong& right) const {
        return left.PlayedTimes() > right.PlayedTimes();
    }
};

}  // namespace Quorvel
