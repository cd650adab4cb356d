#include <gtest/gtest.h>

#include "app/template/camera/CameraController.h"
#include "app/template/collectables/Collectable.h"
#include "app/template/collectables/CollectableInventoryManager.h"
#include "app/template/host/TemplateHost.h"
#include "app/template/movers/CollectAnims.h"
#include "app/template/movers/UICollectableMover.h"
#include "app/template/score/ScoreManager.h"
#include "engine/core/time/Time.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Const::ECollectableType;
using QBGame::Gameplay::Collectable;
using QBGame::Gameplay::CollectableInventoryManager;
using QBGame::UI::CollectAnims;
using QBGame::UI::UIMover;

const auto c_Flying = ECollectableType::Count;

class Collecting : public Testing::EngineFixture {
public:
    Engine::Ref<Collectable> LoadCoin(const std::string& quantity, int count = -1, bool animated = true) {
        std::string scene = R"(objects:
  - {name: Score, ScoreManager: {}}
  - name: Coin
    Collectable: {quantity: )" +
                            quantity + ", numberOfCollectable: " + std::to_string(count) +
                            ", playCollectAnim: " + (animated ? "true" : "false") + "}\n";
        // A file once loaded stays cached: each level gets a name of its own.
        const std::string name = "Coins" + std::to_string(++m_Loaded);
        AddContent("Scenes/" + name + ".yaml", scene);
        Engine::Scenes::Load(name);
        Step(1);
        // Without the application object the manager goes with each scene.
        CollectableInventoryManager::Instance()->OnCollected.Subscribe(
            nullptr, [this](CollectableInventoryManager::Counter&, double part) { Parts.push_back(part); });
        return Engine::FindObjectOfType<Collectable>();
    }

    std::vector<double> Parts;

private:
    int m_Loaded = 0;
};

TEST_F(Collecting, SplitsTheQuantityIntoTheIconsThatFly) {
    struct Case {
        std::string quantity;
        int count;
        size_t parts;
        double part;
    };
    for (const Case& test :
         {Case{"5", -1, 5, 1.0}, Case{"250", -1, 100, 2.5}, Case{"3", 10, 10, 0.3}, Case{"0.5", -1, 1, 0.5}}) {
        Parts.clear();
        LoadCoin(test.quantity, test.count)->Collect();
        ASSERT_EQ(Parts.size(), test.parts) << test.quantity;
        EXPECT_DOUBLE_EQ(Parts.front(), test.part) << test.quantity;
        EXPECT_DOUBLE_EQ(QBGame::Gameplay::ScoreManager::Instance()->Collectable(c_Flying).Collected(),
                         std::stod(test.quantity));
        Step(1);
        EXPECT_FALSE(Engine::FindObjectOfType<Collectable>());
    }
}

TEST_F(Collecting, WithoutTheAnimationTheWholeQuantityArrivesOnce) {
    LoadCoin("4", -1, false)->Collect();
    EXPECT_EQ(Parts, std::vector<double>{4.0});
    EXPECT_EQ(CollectableInventoryManager::Collected(c_Flying), 4.0);
}

TEST_F(Collecting, The2024InventoryLivesInTheProgressionSave) {
    std::string saved;
    QBGame::TemplateHost& host = QBGame::TemplateHost::Get();
    host.ReadCollectableInventory = [&] { return saved; };
    host.WriteCollectableInventory = [&](const std::string& text) { saved = text; };
    constexpr auto c_2024 = Engine::Edition::ZR2024;
    CollectableInventoryManager::Collect(c_Flying, 7, c_2024);
    CollectableInventoryManager::StoreData(c_2024);
    // The 2025 inventory stays out of the save.
    CollectableInventoryManager::Collect(c_Flying, 2, Engine::Edition::ZR2025);
    CollectableInventoryManager::StoreData(Engine::Edition::ZR2025);

    Restart();
    QBGame::TemplateHost::Get().ReadCollectableInventory = [&] { return saved; };
    EXPECT_EQ(CollectableInventoryManager::Collected(c_Flying, c_2024), 7.0);
    EXPECT_EQ(CollectableInventoryManager::Collected(c_Flying, Engine::Edition::ZR2025), 0.0);

    saved = "{\"0\": [";
    ExpectError("CollectableInventory deserialization failed:");
    CollectableInventoryManager::LoadDataFromSave(c_2024);
    EXPECT_EQ(CollectableInventoryManager::Collected(c_Flying, c_2024), 0.0);
}

class Flights : public Testing::EngineFixture {
public:
    Flights() {
        Anims = CollectAnims::Instance();
        // As under the application, whose "CoreSystems" outlive the scenes.
        Engine::DontDestroyOnLoad(Anims.Get());
    }

    /// One flight from the middle of the screen to a point off it.
    void Fly(Engine::Vector3 offset, bool spread, std::function<void(bool)> done) {
        CollectAnims::CreateCollectableAnim(c_Flying, {540, 1170, 0}, Engine::Vector3{540, 1170, 0} + offset, spread,
                                            std::move(done));
    }

    Engine::Ref<CollectAnims> Anims;
};

TEST_F(Flights, LandOnTheTargetAndGoBackToThePool) {
    ASSERT_EQ(Anims->PoolSize(), 100);
    int landed = 0;
    Fly({300, 500, 0}, true, [&](bool destroyed) { landed += destroyed ? 100 : 1; });
    EXPECT_EQ(Anims->PoolSize(), 99);
    Engine::Time::SetScale(0.0f);  // the icons fly on unscaled time
    ASSERT_TRUE(WaitUntil([&] { return landed > 0; }, 3.0));
    EXPECT_EQ(landed, 1);
    Step(1);
    EXPECT_EQ(Anims->PoolSize(), 100);
}

TEST_F(Flights, APathWithoutSpreadOnlyMovesAndBends) {
    Fly({100, 200, 0}, false, {});
    const auto movers = Engine::FindObjectsOfType<QBGame::UI::UICollectableMover>();
    Engine::Ref<QBGame::UI::UICollectableMover> flying;
    for (const auto& mover : movers) {
        if (mover->State() != UIMover::EState::Init) {
            flying = mover;
        }
    }
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->State(), UIMover::EState::Moving);
    Wait(0.4);
    // x leads when the offset rises more than it runs: after 0.4 s it is further along than y.
    const Engine::Vector3 at = flying->GetTransform()->Position() - Engine::Vector3{540, 1170, 0};
    EXPECT_GT(at.x / 100.0f, at.y / 200.0f);
    Wait(0.7);
    EXPECT_EQ(flying->State(), UIMover::EState::Init);
}

TEST_F(Flights, ManyAtOnceGrowThePool) {
    int landed = 0;
    for (int flight = 0; flight < 150; ++flight) {
        Fly({0, 400, 0}, false, [&](bool) { ++landed; });
    }
    EXPECT_EQ(Anims->PoolSize(), 0);
    ASSERT_TRUE(WaitUntil([&] { return landed == 150; }, 3.0));
    Step(1);
    EXPECT_EQ(Anims->PoolSize(), 150);
}

TEST_F(Flights, ASceneChangeInFlightStillCallsDoneOnce) {
    AddContent("Scenes/Empty.yaml", "objects:\n  - {name: Nothing}\n");
    std::vector<bool> done;
    Fly({0, 400, 0}, true, [&](bool destroyed) { done.push_back(destroyed); });
    Step(5);
    // The layer lives in the active scene, as it does before the game canvas takes it in.
    Engine::Scenes::Load("Empty");
    Step(3);
    EXPECT_EQ(done, std::vector<bool>{true});

    // The next flight finds the layer loaded anew.
    Fly({0, 400, 0}, false, [&](bool destroyed) { done.push_back(destroyed); });
    ASSERT_TRUE(WaitUntil([&] { return done.size() == 2; }, 3.0));
    EXPECT_FALSE(done.back());
    // However often the layer is loaded again, the manager follows the UI camera once.
    Engine::Scenes::Load("Empty");
    Step(3);
    EXPECT_EQ(QBGame::Gameplay::CameraController::OnUICameraChanged().Count(), 1u);
}

// The 2024 game manager makes no game canvas, so the layer keeps its own: on a window of half the reference size an
// icon in flight is drawn at half its layout size, as the counter's icon beside it is.
TEST_F(Flights, AnIconInFlightIsScaledAsTheScreensAreWithoutAGameCanvas) {
    Engine::Host::SetResolution({540, 1170});
    Step(1);
    Fly({0, 400, 0}, false, {});
    Step(1);
    Engine::Ref<QBGame::UI::UICollectableMover> flying;
    for (const auto& mover : Engine::FindObjectsOfType<QBGame::UI::UICollectableMover>()) {
        if (mover->State() != UIMover::EState::Init) {
            flying = mover;
        }
    }
    ASSERT_TRUE(flying);
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(flying->GetTransform());
    ASSERT_NE(rect, nullptr);
    const Engine::Rect drawn = Engine::RectTransformUtility::ScreenRect(*rect);
    EXPECT_NEAR(drawn.width, rect->Size().x / 2.0f, 1.0f);
    EXPECT_NEAR(drawn.height, rect->Size().y / 2.0f, 1.0f);
}

}  // namespace
