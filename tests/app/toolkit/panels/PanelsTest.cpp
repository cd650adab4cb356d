/*
 * Runs the user interface panels as a player or developer would meet them: built from a shared
 * prefab, filled in on their first frame, then pressed or toggled. Procedural panels generate a
 * list of named items, and those names serve both to find an item and to simulate its press. Level
 * names, the level context and the opener of links are replaced by lambdas that record what the
 * panel asks for. These hooks and the edition's state are static, so they are set before the frame
 * in which a panel reads them.
 */
#include <gmock/gmock.h>

#include "app/save/zr2024/ProgressionSave.h"
#include "app/states/AppStateKeys.h"
#include "app/template/time/TimeModule.h"
#include "app/toolkit/panels/CheatUI.h"
#include "app/toolkit/panels/CreditsUI.h"
#include "app/toolkit/panels/DebugUI.h"
#include "app/toolkit/panels/GameUI.h"
#include "app/toolkit/panels/LevelSelectorUI.h"
#include "app/toolkit/panels/ProceduralViewUI.h"
#include "app/toolkit/panels/ViewUI.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "framework/cheat/CheatActivator.h"
#include "framework/fsm/FSMState.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame::UI {
namespace {

class PanelsTest : public Testing::EngineFixture {
protected:
    // The component text is pasted in as further top-level lines of the description, so one call
    // can add several components separated by line breaks. The prefab supplies the ProceduralView
    // tree that the tests search.
    Engine::Ref<Engine::GameObject> Panel(const std::string& component) {
        return Build("name: Panel\nextends: ZR2025/UI/Panels/ProceduralPanel\n" + component + "\n");
    }

    // Lists the items in sibling order and applies no filter on their active state, so a surplus
    // item has to leave the content and not merely be hidden.
    static std::vector<std::string> Shown(Engine::GameObject* panel) {
        std::vector<std::string> names;
        const auto content = panel->GetTransform()->Find("ProceduralView/List/Viewport/Content");
        for (Engine::Transform* child : content->Children()) {
            names.push_back(child->GetGameObject()->Name());
        }
        return names;
    }
};

TEST_F(PanelsTest, ARebuildReusesItemsInTheirFormerOrder) {
    // Set before the panel is built, because the list is made from this source during the first
    // frame.
    LevelSelectorUI::SetLevelNamesSource([](Engine::Edition) {
        return std::vector<std::string>{"Intro", "Duet_Night", "Finale"};
    });
    const auto panel = Panel("LevelSelectorUI: {}");
    Step();
    EXPECT_THAT(Shown(panel), testing::ElementsAre("Intro_0", "Duet_Night_1", "Finale_2"));
    const auto first = panel->GetTransform()->Find("ProceduralView/List/Viewport/Content/Intro_0")->GetGameObject();

    std::vector<int> chosen;
    LevelSelectorUI::OnLevelSelected().Subscribe(nullptr, [&](int index) { chosen.push_back(index); });
    // An item is named after its level and index, so the press of Duet_Night_1 has to publish
    // index 1.
    panel->GetComponent<LevelSelectorUI>()->SimulateButtonPress("Duet_Night_1");
    EXPECT_THAT(chosen, testing::ElementsAre(1));

    LevelSelectorUI::SetLevelNamesSource([](Engine::Edition) { return std::vector<std::string>{"A", "B"}; });
    // Rebuilds at once, without a frame in between. With two names for three items the first two
    // are renamed and kept, and the third goes: the object that was Intro_0 is now A_0.
    panel->GetComponent<LevelSelectorUI>()->CreateUI();
    EXPECT_THAT(Shown(panel), testing::ElementsAre("A_0", "B_1"));
    EXPECT_EQ(panel->GetTransform()->Find("ProceduralView/List/Viewport/Content/A_0")->GetGameObject(), first);
}

TEST_F(PanelsTest, AnEnumerationGetsALinkForEachOfItsFirstValues) {
    const auto panel = Panel("ProceduralViewUI: {}");
    Step();
    const auto view = panel->GetComponent<ProceduralViewUI>();
    // The argument limits the list to the first three values, and each item is named after its
    // enumerator. ReferenceOf leads back from a button to that name.
    view->CreateEnumButtonsList<EAppState>(3);
    EXPECT_THAT(Shown(panel), testing::ElementsAre("MainMenu", "WaitingPlay", "Settings"));
    const auto button = panel->GetTransform()->Find("ProceduralView/List/Viewport/Content/WaitingPlay");
    EXPECT_EQ(view->ReferenceOf(button->GetGameObject()->GetComponent<Engine::Button>().Get()), "WaitingPlay");
}

TEST_F(PanelsTest, TheDeveloperPanelShowsOnlyInCheatModeAndTakesItsContext) {
    int context = 1;
    int reloads = 0;
    // The first lambda reads the context and the second writes it. Counting the writes shows
    // whether the panel reloads the level when it merely displays the current value.
    CheatUI::SetLevelContextAccess({[&] { return context; },
                                    [&](int value) {
                                        context = value;
                                        ++reloads;
                                    }});
    const auto panel = Panel("CheatUI: {}\nCheatViewActivatorUI: {}");
    Step();
    EXPECT_FALSE(panel->ActiveSelf());
    ZADidaz::GameGeneric::Cheat::CheatActivator::Activate();
    EXPECT_TRUE(panel->ActiveSelf());
    // The list is looked up a frame after the panel became active, since the panel was hidden
    // until cheat mode began.
    Step();
    const auto toggle = [&](const char* name) {
        return panel->GetTransform()
            ->Find(std::string("ProceduralView/List/Viewport/Content/") + name)
            ->GetGameObject()
            ->GetComponent<Engine::Toggle>();
    };
    EXPECT_TRUE(toggle("Game")->IsOn());
    EXPECT_FALSE(toggle("Debug")->IsOn());
    // Setting the toggles to match context 1 must not go through the writer, or opening the panel
    // would reload the level.
    EXPECT_EQ(reloads, 0);
    toggle("All")->SetIsOn(true);
    EXPECT_EQ(context, 2);
    EXPECT_EQ(reloads, 1);

    panel->GetComponent<CheatUI>()->SimulateButtonPress("Uncheat");
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(PanelsTest, The2024ResetAlsoSendsTheProgressionBackToItsStart) {
    Build("name: Progression\nZR2024.ProgressionSave: {}");
    ZR2024::ProgressionSave::SetCurrentLevel(6);
    Engine::Ref<Engine::GameObject> panel;
    {
        // The scope ends before the button is pressed, so the panel has to take its edition while
        // it is being built and keep it for the reset.
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        panel = Panel("CheatUI: {}");
    }
    panel->GetComponent<CheatUI>()->SimulateButtonPress("ResetSave");
    EXPECT_EQ(ZR2024::ProgressionSave::CurrentLevel(), 0);
    // Outside the game's own menu the level to load is left to the level sheet.
    EXPECT_EQ(ZADidaz::AdvancedFSM::FSMState::ReadValue<int>(
                  AppKey(EStateExchange::LevelToLoad, Engine::Edition::ZR2024), -2, true),
              -1);
}

TEST_F(PanelsTest, CreditsSplitLinesAndMailTheirLinks) {
    std::vector<std::string> opened;
    // Records the targets instead of handing them to the desktop, and reports success. It has to
    // be in place before the link is clicked.
    Engine::Desktop::SetOpener([&](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    const auto panel = Panel("CreditsUI: {}");
    Step();
    // The item keeps the raw entry, with its dollar sign, as its name, while the text shown has a
    // line break in that place.
    const auto line = panel->GetTransform()->Find("ProceduralView/List/Viewport/Content/Ines Carvalho$Yusuf Demir");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "Ines Carvalho\nYusuf Demir");
    panel->GetComponent<CreditsUI>()->OnLinkClicked("mailto:hello@quorvel.example");
    EXPECT_THAT(opened, testing::ElementsAre("mailto:hello@quorvel.example?subject=Companion&body="));
    // A space becomes %20 and not a plus sign, which a mail program may show literally in a
    // subject.
    EXPECT_EQ(CreditsUI::EscapeURL("Sing Star"), "Sing%20Star");
}

TEST_F(PanelsTest, AViewToggleShowsOneSetAndHidesTheOther) {
    const auto view = Build(R"(
name: View
RectTransform: {}
ViewUI: {toggleOnAtStart: false, toActivateOnToggle: [~Map], complementaryList: [~List]}
children:
  - {name: Toggle, extends: Kit/Switch}
  - {name: Map, RectTransform: {}}
  - {name: List, RectTransform: {}, active: false}
)");
    Step();
    const auto shown = [&](const char* name) {
        return view->GetTransform()->Find(name)->GetGameObject()->ActiveSelf();
    };
    // Map was built active and List inactive, the reverse of what is expected, so both checks fail
    // unless the view applies its start state.
    EXPECT_FALSE(shown("Map"));
    EXPECT_TRUE(shown("List"));
    view->GetTransform()->Find("Toggle")->GetGameObject()->GetComponent<Engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(shown("Map"));
    EXPECT_FALSE(shown("List"));
}

}  // namespace
}  // namespace QBGame::UI

namespace QBGame::UI {
namespace {

class DebugPanelTest : public Testing::EngineFixture {};

TEST_F(DebugPanelTest, TheDebugLineHasAnEmptyLevelNameBeforeAnyLevel) {
    using Module = Gameplay::TimeModule;
    Module::State(Engine::Edition::ZR2025).TimeCounter = ZADidaz::MakeQBObject<Gameplay::TimeCounter>();
    // A scale of 0.995 reads as x1, so the line shows a rounded figure without trailing zeros. The
    // state is filled in before the panel's first frame because the text is composed from it.
    Module::State(Engine::Edition::ZR2025).FinalTimeScale = 0.995f;
    const auto panel = Build(R"(
name: Debug
RectTransform: {}
DebugUI: {}
children:
  - {name: DebugText, RectTransform: {size: [600, 200]}, Text: {}}
)");
    Step();
    EXPECT_EQ(panel->GetTransform()->Find("DebugText")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              "Level: \nTime 0\nx1");
}

}  // namespace
}  // namespace QBGame::UI

namespace QBGame::UI {
namespace {

class GameUITest : public Testing::EngineFixture {
protected:
    /// Loads a scene of that name with a scene manager and a game UI, and runs its first frame.
    Engine::Ref<Engine::GameObject> LoadWithGameUI(const std::string& scene) {
        AddContent("Scenes/" + scene + ".yaml", R"(objects:
  - {name: Scene, BaseSceneManager: {}}
  - name: GameCanvas
    Canvas: {}
    children:
      - {name: GameUI, RectTransform: {}, GameUI: {}}
)");
        EXPECT_TRUE(Engine::Scenes::Load(scene));
        Step();
        // Passing true includes inactive objects. The game UI has hidden itself in the menu map by
        // now and would otherwise not be found.
        return Engine::FindObjectOfType<GameUI>(true)->GetGameObject();
    }
};

TEST_F(GameUITest, TheGameUIHidesItselfOnlyInTheMenuMap) {
    // Both scenes have the same content, so the scene's name alone makes the difference.
    EXPECT_TRUE(LoadWithGameUI("TemplateLevel")->ActiveSelf());
    EXPECT_FALSE(LoadWithGameUI("MapMenu")->ActiveSelf());
}

}  // namespace
}  // namespace QBGame::UI
