/*
 * Names a medal's fields for content and tests counts against its thresholds by position.
 */
#include "game/config/MedalConditions.h"

namespace Quorvel {

void MedalConditions::Describe(Engine::TypeBuilder<MedalConditions>& type) {
    type.Field("noteScore", &MedalConditions::noteScore);
    type.Field("Conditions", &MedalConditions::Conditions);
}

bool MedalConditions::CheckConditions(const std::vector<int>& counts) const {
    for (std::size_t i = 0; i < Conditions.size(); ++i) {
        // Conditions {3, 1} with counts {4} fails, as the second count reads as 0.
        const int count = i < counts.size() ? counts[i] : 0;
        if (count < Conditions[i]) {
            return false;
        }
    }
    // Also reached when Conditions is empty; surplus counts are ignored.
    return true;
}

}  // namespace Quorvel
