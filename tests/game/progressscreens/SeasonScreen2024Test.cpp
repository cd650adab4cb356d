/*
 * Builds a small scene with a tab, a button and a season panel, then switches the panel off and on
 * and reads the effect from the title text or from the event system. The fixture owns the facade
 * that receives the season table, so a test can enable the panel before and after the seasons are
 * known. The panel starts inactive, which leaves the moment of its first enabling to the test.
 */
#include <gmock/gmock.h>

#include "engine/core/object/Edition.h"
#include "engine/ui/events/EventSystem.h"
#include "game/progressscreens/zr2024/SeasonScreen.h"
#include "game/seasons/SeasonSkuConfig.h"
#include "online/facade/PlayfabInstance.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

class SeasonScreen2024Test : public Testing::EngineFixture {
protected:
    SeasonScreen2024Test() {
        // The scope ends with the constructor, so a test that creates edition-dependent objects
        // later has to open its own.
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        facade = Engine::GameObject::Create("PlayfabInstance")->AddComponent<PlayfabInstance>();
    }

    Engine::Ref<Engine::GameObject> Panel() {
        return Build(R"(
name: Root
children:
  - {name: Tab, Image: {}, Toggle: {}, ZR2024.TabToggle: {}}
  - {name: Button, Image: {}, Button: {}}
  - name: Panel
    active: false
    ZR2024.Quorvel.SeasonScreen: {seasonLabel: {links: ["./Title:Text"]}}
    children: [{name: Title, Text: {}}]
)");
    }

    Engine::Ref<PlayfabInstance> facade;
};

TEST_F(SeasonScreen2024Test, TheTitleNamesTheRunningSeasonOrSaysItIsMissing) {
    const auto root = Panel();
    root->GetTransform()->Find("Panel")->GetGameObject()->SetActive(true);
    EXPECT_EQ(Label("Panel/Title"), SeasonScreen::c_NotRetrieved);

    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    auto seasons = std::make_shared<Quorvel::MultiplayerShared::SeasonSkuConfig>();
    auto season = std::make_shared<Quorvel::MultiplayerShared::SeasonConfig>();
    season->Id = 22;  // the 2024 line counts its seasons from id 20
    season->SetStart(Engine::DateTime(2025, 9, 20, 0, 0, 0, Engine::DateTimeKind::Utc));
    season->DurationDays = 30;
    seasons->Seasons.push_back(season);
    // A fixed clock keeps the result independent of the real date: 1 October lies inside the 30
    // days that begin on 20 September.
    seasons->GetUTCNow = [] { return Engine::DateTime(2025, 10, 1, 0, 0, 0, Engine::DateTimeKind::Utc); };
    facade->SetSeasons(seasons);
    // The panel is still active from the first check, so it goes off first to make the next call a
    // real enabling.
    Find("Panel")->SetActive(false);
    root->GetTransform()->Find("Panel")->GetGameObject()->SetActive(true);
    // Counting from id 20, the ids 20, 21 and 22 are seasons 1, 2 and 3.
    EXPECT_EQ(Label("Panel/Title"), "Season 3");
}

TEST_F(SeasonScreen2024Test, EnablingKeepsASelectedTabAndClearsAnyOtherSelection) {
    const Engine::Ref<Engine::EventSystem> events =
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    const auto root = Panel();
    ASSERT_EQ(Engine::EventSystem::Current(), events);
    // Selects first and enables afterwards, then returns whatever selection the enabling has left.
    // Switching off first matters from the second call on, when the panel is already active.
    const auto show = [&](const char* selected) {
        events->SetSelectedGameObject(Find(std::string("Root/") + selected).Get());
        root->GetTransform()->Find("Panel")->GetGameObject()->SetActive(false);
        root->GetTransform()->Find("Panel")->GetGameObject()->SetActive(true);
        return events->CurrentSelectedGameObject();
    };
    EXPECT_EQ(show("Tab"), Find("Root/Tab"));
    // Button carries neither a Toggle nor a TabToggle, so its selection is dropped and the handle
    // comes back empty.
    EXPECT_FALSE(show("Button"));
}

}  // namespace
}  // namespace Quorvel::ZR2024
