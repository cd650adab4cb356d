/*
 * Keeps the latest manager of each edition and passes collectable reports on to the level's
 * counters. A counter's growth comes back through the event of m_Collected, which Awake forwards
 * to OnCollected.
 */
#include "app/template/score/ScoreManager.h"

#include "engine/core/object/ProcessState.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<ScoreManager> c_ScoreManagerType;

struct ScoreStatics {
    Engine::Ref<ScoreManager> Instance;
};

Engine::Ref<ScoreManager>& LatestOf(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<ScoreStatics>>()[edition].Instance;
}

}  // namespace

bool FakePerfectScoreOn(Engine::Edition edition) {
    const Engine::Ref<ScoreManager> manager = LatestOf(edition);
    return manager && manager->FakePerfectScore;
}

Engine::Ref<ScoreManager> ScoreManager::Instance(Engine::Edition edition) {
    return LatestOf(edition);
}

void ScoreManager::Awake() {
    LatestOf(GetEdition()) = this;
    ZADidaz::QBBehaviour::Awake();
    m_Collected.OnCollected.Subscribe(
        this, [this](Counter& counter, double quantity) { OnCollected.Raise(counter, quantity); });
}

// Raises the total to be collected, not the collected amount; repeated calls for a type add up.
void ScoreManager::AddCollectable(Const::ECollectableType type, double quantity) {
    Counter& counter = m_Collected.Collectable(type);
    counter.SetTotal(counter.Total() + quantity);
}

void ScoreManager::Collect(Const::ECollectableType type, double quantity) {
    m_Collected.Collect(type, quantity);
}

// Each ratio is tested on its own, so their order does not matter. At a success ratio of 0, ratios
// of 0.3, 0.6 and 0.9 would give no star.
int ScoreManager::UnlockedStars() const {
    if (FakePerfectScore) {
        return 3;
    }
    int stars = 0;
    for (const float ratio : Host::StarRatios()) {
        if (ratio <= SuccessRatio()) {
            ++stars;
        }
    }
    return stars;
}

}  // namespace QBGame::Gameplay
