#pragma once

#include "app/template/collectables/CollectablesData.h"
#include "app/template/collectables/LevelCollectableData.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::Gameplay {

/// The level's collectable counters and its result: a final score and zero to three stars. The collectables declare
/// themselves before the first frame and report when they are taken. The latest manager of an edition is its
/// Instance. Main thread only.
class ScoreManager : public ZADidaz::QBBehaviour {
public:
    using Counter = LevelCollectableData<double>;
    using OnCollectedDelegate = Engine::Event<Counter&, double>;

    static Engine::Ref<ScoreManager> Instance(Engine::Edition edition = Engine::CreationEdition());

    void AddCollectable(Const::ECollectableType type, double quantity);
    void Collect(Const::ECollectableType type, double quantity);
    Counter& Collectable(Const::ECollectableType type) { return m_Collected.Collectable(type); }
    std::shared_ptr<Counter> SharedCollectable(Const::ECollectableType type) {
        return m_Collected.SharedCollectable(type);
    }

    float SuccessRatio() const { return FakePerfectScore ? 1.0f : 0.0f; }
    int FinalScore() const { return FakePerfectScore ? 999999 : m_Score; }
    /// The star ratios of the settings that the success ratio reaches, counted one by one.
    int UnlockedStars() const;

    /// Only a caller sets it: the W cheat, or a test.
    bool FakePerfectScore = false;

    /// The counter that grew and the quantity just added.
    OnCollectedDelegate OnCollected;

protected:
    void Awake() override;

private:
    int m_Score = 0;  // nothing changes it yet
    CollectablesData<Counter> m_Collected;
};

}  // namespace QBGame::Gameplay
