/*
 * Checks the counting of collectables, the result values made from the counts and the timed reveal
 * of the stars. The first test works on a bare set of counters; the others load a scene with a
 * ScoreManager and a StarsComponent over three toggles. The stars take their result from the
 * score, so LoadResult sets the faking flag after the load, when the manager exists, and before a
 * frame has run.
 */
#include <gtest/gtest.h>

#include "app/template/host/TemplateHost.h"
#include "app/template/score/ScoreManager.h"
#include "app/template/score/StarsComponent.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Const::ECollectableType;
using QBGame::Gameplay::CollectableData;
using QBGame::Gameplay::CollectablesData;
using QBGame::Gameplay::ScoreManager;
using QBGame::UI::Components::StarsComponent;

const auto c_Coin = ECollectableType::Count;
// A counter is found by the number of its type alone, and this one comes back as the 3 in "set 3
// 5".
const auto c_Gem = static_cast<ECollectableType>(3);

TEST(CollectableCounters, TellTheCounterThenTheSetOnEveryCollection) {
    CollectablesData<CollectableData<double>> inventory;
    std::vector<std::string> told;
    inventory.Collectable(c_Gem).OnCollected.Subscribe(
        nullptr, [&](double amount) { told.push_back("counter " + std::to_string(static_cast<int>(amount))); });
    inventory.OnCollected.Subscribe(nullptr, [&](CollectableData<double>& counter, double quantity) {
        told.push_back("set " + std::to_string(static_cast<int>(counter.Type())) + " " +
                       std::to_string(static_cast<int>(quantity)));
    });
    inventory.Collect(c_Gem, 5);
    inventory.Collect(c_Gem, -2);
    // The counter's event carries the new total and the set's event the change: 5 and then -2 give
    // totals 5 and 3, but quantities 5 and -2.
    EXPECT_EQ(told, (std::vector<std::string>{"counter 5", "set 3 5", "counter 3", "set 3 -2"}));

    EXPECT_EQ(inventory.Collected(c_Coin), 0.0);
    // Two counters exist though only gems were collected: asking for coins gave 0 and made a
    // counter for them.
    EXPECT_EQ(inventory.Counters().size(), 2u);
}

class Score : public Testing::EngineFixture {
public:
    Score() {
        AddContent("Scenes/Result.yaml", R"(objects:
  - {name: Score, ScoreManager: {}}
  - name: StarsArea
    StarsComponent: {}
    children:
      - {name: Star2, Toggle: {}}
      - {name: Star10, Toggle: {}}
      - {name: Star3, Toggle: {}}
)");
    }

    void LoadResult(bool perfect) {
        Engine::Scenes::Load("Result");
        ScoreManager::Instance()->FakePerfectScore = perfect;
    }

    /// The names of the stars that are on, in reveal order.
    static std::string Lit() {
        // One mark for each star, "*" for on and "." for off, so "*.." means that the first of
        // three is lit.
        std::string lit;
        for (const auto& star : Engine::FindObjectOfType<StarsComponent>()->Stars()) {
            lit += star->IsOn() ? "*" : ".";
        }
        return lit;
    }
};

TEST_F(Score, AFakedPerfectResultReadsTheTotals) {
    LoadResult(false);
    const auto score = ScoreManager::Instance();
    score->AddCollectable(c_Coin, 6);
    score->AddCollectable(c_Coin, 4);
    score->Collect(c_Coin, 3);
    EXPECT_EQ(score->Collectable(c_Coin).Collected(), 3.0);
    score->FakePerfectScore = true;
    // While the result is faked, a counter reads as its total, here 6 + 4 = 10, and not as the 3
    // collected.
    EXPECT_EQ(score->Collectable(c_Coin).Collected(), 10.0);
    EXPECT_EQ(score->UnlockedStars(), 3);
    EXPECT_EQ(score->FinalScore(), 999999);
    EXPECT_EQ(score->SuccessRatio(), 1.0f);

    double told = 0;
    score->Collectable(c_Coin).OnCollected.Subscribe(nullptr, [&](double amount) { told = amount; });
    score->Collect(c_Coin, 1);
    EXPECT_EQ(told, 11.0);
    score->FakePerfectScore = false;
    // The collection made while faking started from the total and stored 10 + 1. The real 3 is
    // gone, and counting goes on from 11 after the flag is cleared.
    EXPECT_EQ(score->Collectable(c_Coin).Collected(), 11.0);
    score->Collect(c_Coin, 1);
    EXPECT_EQ(score->Collectable(c_Coin).Collected(), 12.0);
}

TEST_F(Score, StarsCountTheRatiosThatAreReached) {
    struct Case {
        std::array<float, 3> ratios;
        int stars;
    };
    // Nothing is collected, so the ratio reached is 0. A star counts when its own ratio is not
    // above that, whatever its place: {0, 0.75, -1} gives two, and {1, 0.5, 0} gives one although
    // the first two are missed.
    for (const Case& test : {Case{{0.5f, 0.75f, 1.0f}, 0}, Case{{0.0f, 0.75f, -1.0f}, 2}, Case{{1, 0.5f, 0}, 1}}) {
        QBGame::TemplateHost::Get().StarRatios = [&] { return test.ratios; };
        LoadResult(false);
        EXPECT_EQ(ScoreManager::Instance()->UnlockedStars(), test.stars);
        EXPECT_EQ(ScoreManager::Instance()->FinalScore(), 0);
    }
}

TEST_F(Score, StarsComeOnOneAfterTheOtherByName) {
    LoadResult(true);
    const auto stars = Engine::FindObjectOfType<StarsComponent>();
    // Names compare as text, so Star10 comes before Star2 and Star3, although it is the second
    // child in the scene.
    EXPECT_EQ(stars->Stars().front()->Name(), "Star10");
    std::vector<float> times;
    std::string last = Lit();
    for (int frame = 0; frame < 120; ++frame) {
        Step(1);
        if (Lit() != last) {
            last = Lit();
            times.push_back(Engine::Time::Now());
        }
    }
    // Two stars lit in the same frame would be seen as one change, so three entries prove that
    // they came one by one.
    ASSERT_EQ(times.size(), 3u);
    // The first star is due at 0.75 s and the next two 0.3 s apart. The tolerance allows for the
    // frame in which a change is seen.
    EXPECT_NEAR(times[0], 0.75f, 0.02f);
    EXPECT_NEAR(times[1], 1.05f, 0.02f);
    EXPECT_NEAR(times[2], 1.35f, 0.02f);
    EXPECT_EQ(last, "***");
}

TEST_F(Score, APressCompletesTheRevealAndStoppedTimeHoldsIt) {
    LoadResult(true);
    Engine::Time::SetScale(0.0f);
    // Two seconds are well past the last star at 1.35 s, so only the stopped game time can hold
    // the reveal back.
    Wait(2.0);
    EXPECT_EQ(Lit(), "...");
    Engine::Time::SetScale(1.0f);
    Engine::FindObjectOfType<StarsComponent>()->PassAnim();
    // No frame runs between the call and this check: PassAnim lights the remaining stars itself.
    EXPECT_EQ(Lit(), "***");
    Engine::FindObjectOfType<StarsComponent>()->ResetStars();
    Wait(2.0);
    // A reset also ends the reveal. Were it still pending, the stars would be back on after two
    // seconds.
    EXPECT_EQ(Lit(), "...");

    Engine::FindObjectOfType<StarsComponent>()->SetEnabled(false);
    Engine::FindObjectOfType<StarsComponent>()->PassAnim();
    EXPECT_EQ(Lit(), "...");
}

}  // namespace
