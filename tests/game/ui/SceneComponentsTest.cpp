/*
 * Builds small scenes from YAML text and checks the UI components in them by their effects: which
 * children show, which page is displayed, sibling order, alpha, scale, navigation and camera
 * areas. Step and Wait move the engine on between a change and its check. The current SKU and the
 * GameManager instance are global, so tests set them before the objects that depend on them are
 * put to use.
 */
#include <gmock/gmock.h>

#include "app/globals/GameGlobals.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/reflection/Json.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/screens/stack/GameManager.h"
#include "game/ui/ButtonDisplay.h"
#include "game/ui/CameraLink.h"
#include "game/ui/CameraRect.h"
#include "game/ui/ComponentRemover.h"
#include "game/ui/ControlCanvas.h"
#include "game/ui/DelayedAction.h"
#include "game/ui/DynamicNavigationSelectable.h"
#include "game/ui/LocalizedObject.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

// Can stand as the global GameManager in a test without real scenes. The override is a plain
// function and not a coroutine, so an unexpected scene change throws at the call itself.
class StillGameManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<StillGameManager>&) {}
    Engine::Routine GoToAsync(std::string) override { throw std::logic_error("no scenes here"); }
};

// A static object, so the type is registered before a test adds it as a component.
const Engine::Registered<StillGameManager> c_StillGameManagerType;

class SceneComponentsTest : public Testing::EngineFixture {
protected:
    /// The names of the children of a localised object that show, for an edition's SKU and a mode.
    std::vector<std::string> Shown(const std::string& edition, const std::string& mode,
                                   const std::vector<std::string>& children) {
        // The edition goes straight in front of the type name: "ZR2024." gives
        // ZR2024.LocalizedObject, and an empty string gives LocalizedObject. The SKU must be set
        // before this call, because the result is read as soon as the object is built.
        std::string yaml = "name: Logos\n" + edition + "LocalizedObject: {localizationType: " + mode + "}\nchildren:\n";
        for (const std::string& child : children) {
            yaml += "  - {name: " + child + "}\n";
        }
        const auto root = Build(yaml);
        std::vector<std::string> shown;
        // Names are collected in sibling order, so an expected list must keep the order in which
        // the children were passed.
        for (int i = 0; i < root->GetTransform()->ChildCount(); ++i) {
            const auto child = root->GetTransform()->GetChild(i)->GetGameObject();
            if (child->ActiveSelf()) {
                shown.push_back(child->Name());
            }
        }
        // Tests call this several times, and without the removal roots of the same name would pile
        // up.
        Engine::Destroy(root);
        return shown;
    }

    /// The pages that a store description shows every two seconds, over a text of that many units.
    std::vector<int> Pages(int units) {
        const auto desc = Build(R"(name: Desc
RectTransform: {size: [900, 300]}
Text: {text: ")" + std::string(static_cast<std::size_t>(units), 'a') +
                                R"(", overflow: Page}
StoreLongDesc: {}
)");
        const auto text = desc->GetComponent<Engine::Text>();
        std::vector<int> pages;
        for (int turn = 0; turn < 5; ++turn) {
            // The page is reset before each wait, so a value left from the turn before cannot pass
            // for a new one.
            text->SetPageToDisplay(-1);
            // A little over two seconds, so that the turn has surely happened. Over five turns the
            // extra adds up to 0.25 s, too little for a sixth turn.
            Wait(2.05);
            pages.push_back(text->PageToDisplay());
        }
        Engine::Destroy(desc);
        return pages;
    }
};

TEST_F(SceneComponentsTest, OnlyTheChildrenOfThisPlatformAndEditionShow) {
    using testing::ElementsAre;
    QBGame::GameGlobals::SetCurrentSku(QBGame::Skus::Uk);
    // A child with the mark of another SKU is hidden, and so is one without a mark.
    EXPECT_THAT(Shown("", "Sku", {"Logo_SKU_UK", "Logo_SKU_INT", "Logo"}), ElementsAre("Logo_SKU_UK"));
    QBGame::GameGlobals::SetCurrentSku(QBGame::Skus::Base);
    // Base goes with the INT mark, and the lower-case name shows that the match ignores case.
    EXPECT_THAT(Shown("", "Sku", {"Logo_SKU_UK", "logo_sku_int"}), ElementsAre("logo_sku_int"));
    EXPECT_THAT(Shown("", "Platform", {"Banner_Editor", "Banner_PS4"}), ElementsAre("Banner_Editor"));

    // The 2024 "US" is not found inside "AUS", either way round.
    ZR2024::QBGame::GameGlobals::Get().CurrentSku = ZR2024::QBGame::Skus::Us;
    // Flag_SKU_AUS_US shows because US also stands there as a part of its own, after the last
    // underscore.
    EXPECT_THAT(Shown("ZR2024.", "Sku", {"Flag_SKU_AUS", "Flag_SKU_US", "Flag_SKU_AUS_US"}),
                ElementsAre("Flag_SKU_US", "Flag_SKU_AUS_US"));
    ZR2024::QBGame::GameGlobals::Get().CurrentSku = ZR2024::QBGame::Skus::Aus;
    EXPECT_THAT(Shown("ZR2024.", "Sku", {"Flag_SKU_AUS", "Flag_SKU_US"}), ElementsAre("Flag_SKU_AUS"));
    ZR2024::QBGame::GameGlobals::Get().CurrentSku = ZR2024::QBGame::Skus::Sub;
    EXPECT_THAT(Shown("ZR2024.", "Sku", {"Flag_SKU_INT", "Flag_SKU_US"}), ElementsAre("Flag_SKU_INT"));
}

TEST_F(SceneComponentsTest, ALongDescriptionTurnsItsPagesEveryTwoSeconds) {
    using testing::ElementsAre;
    EXPECT_THAT(Pages(400), ElementsAre(1, 0, 1, 0, 1));
    // Short texts do not alternate: 150 units stay on page 1, while 200 show page 1 once and then
    // stay on 0.
    EXPECT_THAT(Pages(150), ElementsAre(1, 1, 1, 1, 1));
    EXPECT_THAT(Pages(200), ElementsAre(1, 0, 0, 0, 0));
    EXPECT_THAT(Pages(600), ElementsAre(1, 2, 3, 0, 1));
}

TEST_F(SceneComponentsTest, ListedObjectsMoveToTheirOwnSiblingIndex) {
    const auto root = Build(R"(name: Row
children:
  - {name: A}
  - {name: B}
  - {name: C}
  - name: Order
    active: false
    ForceReorder: {transformOrder: [../C, null, ../A]}
)");
    // Order was built inactive, so the moves happen now, when its siblings exist. The place in the
    // list is the target index: C is entry 0 and A is entry 2, while the null between them moves
    // nothing but still uses up index 1.
    root->GetTransform()->Find("Order")->GetGameObject()->SetActive(true);
    EXPECT_EQ(root->GetTransform()->Find("C")->SiblingIndex(), 0);
    EXPECT_EQ(root->GetTransform()->Find("A")->SiblingIndex(), 2);
    EXPECT_EQ(CountLogged("must be at"), 2);
}

TEST_F(SceneComponentsTest, ADelayedActionRunsOnceItsTimeIsUpAndItsConditionHolds) {
    const auto delay = Engine::DataAsset::CreateInstance<DataAssets::Variables::FloatVariable>();
    delay->SetValue(1.0f);
    DelayedAction action(delay);
    int runs = 0;
    bool allowed = false;
    action.DoAfterDelay([&] { ++runs; }, [&] { return allowed; });
    // The action is a plain object and not a component, so its timer has to be updated by hand
    // after each engine step.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            action.UpdateTimer();
        }
    };
    // 30 frames at 60 to a second are half of the delay of 1 s.
    frames(30);
    EXPECT_NEAR(action.Progress(), 0.5f, 0.02f);
    frames(40);
    // After 70 frames the time has run out with the condition still false. Allowing it now is too
    // late: the action does not run in the next ten frames, yet it still counts as started until
    // it is started again or stopped.
    allowed = true;
    frames(10);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(action.IsStarted());
    action.DoAfterDelay([&] { ++runs; }, [&] { return allowed; });
    // The new start begins its delay from zero. 70 frames pass the end by about ten, and the
    // action must not run again in those.
    frames(70);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(action.IsStarted());
    EXPECT_GE(action.Progress(), 1.0f);

    // No delay: the first update ends it, once.
    delay->SetValue(0.0f);
    action.DoAfterDelay([&] { ++runs; });
    action.UpdateTimer();
    action.UpdateTimer();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(action.Progress(), 1.0f);
    EXPECT_FALSE(action.IsStarted());

    // The same rule without a delay: the condition is false at the update that ends the time, so
    // the later true has no effect and runs stays at 2. Stop then clears the started state.
    allowed = false;
    action.DoAfterDelay([&] { ++runs; }, [&] { return allowed; });
    action.UpdateTimer();
    allowed = true;
    action.UpdateTimer();
    EXPECT_EQ(runs, 2);
    action.Stop();
    EXPECT_FALSE(action.IsStarted());
}

TEST_F(SceneComponentsTest, SmallComponentsKeepTheirFlagsScalesAlphasAndNavigation) {
    // The controller must be in the content before Build, because the Animator refers to it by
    // path.
    AddContent("Data/Tile.yaml",
               "type: AnimatorController\nparameters: [[New, Bool], [IsLocked, Bool]]\n"
               "states: [{name: Idle}]\n");
    // In these references a dot is the object itself, ~Flag is an object found by name, and
    // ~Other:Button is a component on such an object.
    const auto root = Build(R"(name: Tile
Animator: {controller: Data/Tile}
ButtonDisplay: {animator: .}
CanvasGroup: {}
ControlCanvas: {canvasGroup: ., alpha: 0.4, takeControl: true}
ScaleKeeper: {scale: [2, 2, 1]}
Button: {}
DynamicNavigationSelectable: {selectable: ., OnSelectButton: {target: ~Flag, method: SetActive, argument: false}}
ComponentPlatformEnabler: {behaviour: ~Other:Button, Default: false}
children:
  - {name: Flag}
  - {name: Other, Button: {}}
)");
    const auto display = root->GetComponent<ButtonDisplay>();
    display->SetIsLocked(true);
    EXPECT_TRUE(root->GetComponent<Engine::Animator>()->GetBool("IsLocked"));
    EXPECT_TRUE(display->IsLocked());
    display->SetNew(true);
    display->SetNew(false);
    EXPECT_FALSE(root->GetComponent<Engine::Animator>()->GetBool("New"));

    // The animation has not taken control since the start.
    EXPECT_EQ(root->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
    // Writes the field as an animation would. takeControl was already true in the YAML, yet alpha
    // stayed at 1, so it takes this write after the start and a step to bring in 0.4.
    Engine::Json::FromJsonOverwrite(R"({"takeControl":true})", *root->GetComponent<ControlCanvas>());
    // Changed on purpose: the next step must bring back the scale that ScaleKeeper holds.
    root->GetTransform()->SetLocalScale({5, 5, 5});
    Step();
    EXPECT_FLOAT_EQ(root->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.4f);
    EXPECT_EQ(root->GetTransform()->LocalScale(), Engine::Vector3(2, 2, 1));
    const auto other = root->GetTransform()->Find("Other")->GetComponent<Engine::Button>();
    // The enabler names no platform, so its Default of false decides and switches the button off.
    EXPECT_FALSE(other->Enabled());

    const auto navigation = root->GetComponent<DynamicNavigationSelectable>();
    navigation->ChangeNavigationOnDown(other.Get());
    navigation->ChangeNavigationOnLeft(other.Get());
    const Engine::Navigation& links = root->GetComponent<Engine::Button>()->GetNavigation();
    EXPECT_EQ(links.down.Get(), other.Get());
    EXPECT_EQ(links.left.Get(), other.Get());
    // Each call changes one direction, so a direction that was not set stays empty.
    EXPECT_FALSE(links.up);
    Engine::BaseEventData event;
    // Selecting raises OnSelectButton, which the YAML wires to SetActive(false) on Flag.
    navigation->OnSelect(event);
    EXPECT_FALSE(root->GetTransform()->Find("Flag")->GetGameObject()->ActiveSelf());
}

TEST_F(SceneComponentsTest, ARemoverActsAtTheLastPreAwakePassAndACameraLinkSizesItsRectangle) {
    const auto manager = Engine::GameObject::Create("QvGameManager")->AddComponent<StillGameManager>();
    GameManager::SetInstance(manager.Get());
    const auto root = Build(R"(name: Stage
RectTransform: {size: [10, 10]}
Camera: {m_Orthographic: true, m_OrthographicSize: 5}
CameraLink: {cam: .}
Image: {}
ComponentRemover: {components: [.:Image]}
)");
    const auto remover = root->GetComponent<ComponentRemover>();
    // Pass 18 is one too early and must leave the Image alone. Pass 19 removes the Image and then
    // the remover itself, and the step after each call gives a removal time to take effect.
    remover->PreAwake(18);
    Step();
    EXPECT_TRUE(root->GetComponent<Engine::Image>());
    remover->PreAwake(19);
    Step();
    EXPECT_FALSE(root->GetComponent<Engine::Image>());
    EXPECT_FALSE(root->GetComponent<ComponentRemover>());

    root->GetComponent<CameraLink>()->OverwriteSize();
    const Engine::Vector2 size = Engine::RectTransform::Of(root.Get())->Size();
    // The orthographic size is half the height, so 5 gives 10 units. The width follows the 1080 by
    // 2340 screen: 10 * 1080 / 2340 is about 4.615, in place of the 10 that the rectangle was
    // built with.
    EXPECT_FLOAT_EQ(size.y, 10.0f);
    EXPECT_NEAR(size.x, 10.0f * 1080.0f / 2340.0f, 1e-3f);
    // The instance is global and would otherwise still point to this test's manager in later
    // tests.
    GameManager::SetInstance(nullptr);
}

TEST_F(SceneComponentsTest, ACameraRectDrawsItsCameraIntoTheAreaOfItsRectangle) {
    // The main camera sees 10 units high and 10 * 1080 / 2340 wide around the origin.
    const auto root = Build(R"(name: Stage
children:
  - {name: Main, Camera: {m_Orthographic: true, m_OrthographicSize: 5}}
  - {name: Inset, Camera: {}}
  - name: Window
    RectTransform: {size: [2, 2]}
    CameraRect: {mainCam: ~Main:Camera, cam: ~Inset:Camera}
)");
    const auto inset = root->GetTransform()->Find("Inset")->GetGameObject()->GetComponent<Engine::Camera>();
    const float halfWidth = 5.0f * 1080.0f / 2340.0f;
    // Takes the window's left edge in world units and compares shares of the main view. That view
    // runs from -2.308 to 2.308, so an edge at -1 lies at 0.5 - 0.5 / 2.308, about 0.283. The
    // window's height of 2 out of 10 gives 0.2, starting at 0.4.
    const auto expectArea = [&](float left) {
        const Engine::Rect area = inset->Rect();
        EXPECT_NEAR(area.x, 0.5f + 0.5f * left / halfWidth, 1e-4f);
        EXPECT_NEAR(area.y, 0.4f, 1e-4f);
        EXPECT_NEAR(area.width, 1.0f / halfWidth, 1e-4f);
        EXPECT_NEAR(area.height, 0.2f, 1e-4f);
    };
    expectArea(-1.0f);

    const auto window = root->GetTransform()->Find("Window");
    // The window is 2 wide and centred on the origin, so moving it by 1 takes its left edge from
    // -1 to 0.
    window->SetPosition(window->Position() + Engine::Vector3(1, 0, 0));
    Step();
    expectArea(0.0f);
}

}  // namespace
}  // namespace Quorvel
