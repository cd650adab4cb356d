/*
 * Keeps one process-wide record of the registered masteries manager and the season configuration
 * source. The two are set independently, so either can be present without the other.
 */
#include "avatar/personalization/zr2024/IPersonalizationMasteries.h"

#include "engine/core/object/ProcessState.h"
#include "game/seasons/SeasonSkuConfig.h"

namespace Quorvel::ZR2024 {
namespace {

struct RegisteredMasteries {
    std::weak_ptr<IPersonalizationMasteries> masteries;
    IPersonalizationMasteries::SeasonsSource seasons;
};

}  // namespace

std::shared_ptr<IPersonalizationMasteries> IPersonalizationMasteries::Instance() {
    // The record holds a weak pointer, so registering does not keep the manager alive. Callers get
    // null once it is gone, and hold it alive while they keep the result.
    return Engine::ProcessState<RegisteredMasteries>().masteries.lock();
}

void IPersonalizationMasteries::SetInstance(std::weak_ptr<IPersonalizationMasteries> masteries) {
    Engine::ProcessState<RegisteredMasteries>().masteries = std::move(masteries);
}

std::shared_ptr<MultiplayerShared::SeasonSkuConfig> IPersonalizationMasteries::SeasonsSkuConfig() {
    const SeasonsSource& source = Engine::ProcessState<RegisteredMasteries>().seasons;
    return source ? source() : nullptr;
}

void IPersonalizationMasteries::SetSeasonsSource(SeasonsSource source) {
    Engine::ProcessState<RegisteredMasteries>().seasons = std::move(source);
}

}  // namespace Quorvel::ZR2024
