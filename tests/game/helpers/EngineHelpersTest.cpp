/*
 * Checks the helpers that sit between game code and the engine: rectangle geometry, navigation
 * links, selection, shared waits, JSON, value copying by path, component searches and casts. Tests
 * build small object trees in the fixture, call a helper and read the engine objects back. The
 * selection test also installs static game manager instances, which have to be cleared again
 * before it ends.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/core/time/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ComponentExtensions.h"
#include "game/helpers/InputUtils.h"
#include "game/helpers/JsonHelper.h"
#include "game/helpers/RectTransformUtils.h"
#include "game/helpers/ReflectionGetter.h"
#include "game/helpers/SelectableUtils.h"
#include "game/helpers/StaticYieldInstructions.h"
#include "game/helpers/Tools.h"
#include "game/helpers/zr2024/InputUtils.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using Engine::Vector2;
using Engine::Vector3;

/// Counts the seconds of real time that pass while it waits twice for the shared half second.
class HalfSecondWaiter : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<HalfSecondWaiter>&) {}

    // Starting is separate from adding the component, so that a test can set two waiters off at
    // different moments.
    void Begin() { StartRoutine(WaitTwice()); }

    // Real time at the end of each wait, in order; two entries mean that the routine has finished.
    std::vector<float> ends;

private:
    Engine::Routine WaitTwice() {
        co_await StaticYieldInstructions::HalfSecondRealtime();
        ends.push_back(Engine::Time::Real());
        co_await StaticYieldInstructions::HalfSecondRealtime();
        ends.push_back(Engine::Time::Real());
    }
};

// Built during static initialization, so the type is registered before a test body adds it as a
// component.
const Engine::Registered<HalfSecondWaiter> c_HalfSecondWaiterType;

// A game manager for tests that need its event system and no scene changes. GoToAsync has no
// co_await, so it is a plain function that throws at the call itself, not later when a routine
// would run.
class StillGameManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<StillGameManager>&) {}
    Engine::Routine GoToAsync(std::string) override { throw std::logic_error("no scenes here"); }
};

const Engine::Registered<StillGameManager> c_StillGameManagerType;

class EngineHelpersTest : public Testing::EngineFixture {
protected:
    // Makes a rectangle under the UI root. The size is set after the parent, so the caller gets
    // the size delta it asked for whatever the parenting did.
    Engine::Ref<Engine::RectTransform> NewRect(Vector2 size) {
        const auto object = Engine::GameObject::Create("Rect");
        object->AddComponent<Engine::RectTransform>();
        const auto rect = Engine::Ref<Engine::RectTransform>(Engine::RectTransform::Of(object.Get()));
        rect->SetParent(UiRoot(), false);
        rect->SetSizeDelta(size);
        return rect;
    }
};

TEST_F(EngineHelpersTest, SideOffsetsCountTheRightAndTopInwards) {
    const auto rect = NewRect({100, 50});
    // All four sides are written before one is read, so a setter that disturbed another side would
    // show. Right and top are stored with the sign turned: a right offset of 10 becomes an
    // OffsetMax().x of -10, and GetRight turns it back to 10.
    RectTransformUtils::SetRight(*rect, 10.0f);
    RectTransformUtils::SetTop(*rect, 4.0f);
    RectTransformUtils::SetLeft(*rect, -30.0f);
    RectTransformUtils::SetBottom(*rect, 2.0f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().x, -10.0f);
    EXPECT_FLOAT_EQ(RectTransformUtils::GetRight(*rect), 10.0f);
    EXPECT_FLOAT_EQ(RectTransformUtils::GetTop(*rect), 4.0f);
    EXPECT_FLOAT_EQ(RectTransformUtils::GetLeft(*rect), -30.0f);
    EXPECT_FLOAT_EQ(RectTransformUtils::GetBottom(*rect), 2.0f);

    // Axis 1 is y. Axis 2 does not exist and must leave y at 7, and a null rectangle is accepted
    // without effect.
    RectTransformUtils::SetAnchoredPosition(rect.Get(), 1, 7.0f);
    RectTransformUtils::SetAnchoredPosition(rect.Get(), 2, 9.0f);
    RectTransformUtils::SetAnchoredPosition(nullptr, 0, 9.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 7.0f);
    EXPECT_FLOAT_EQ(RectTransformUtils::GetAxisValue({3, 4}, 0), 3.0f);
    // An axis outside the vector reads as 0 instead of failing.
    EXPECT_FLOAT_EQ(RectTransformUtils::GetAxisValue({3, 4}, 5), 0.0f);
    EXPECT_EQ(RectTransformUtils::Abs({-3, 4}), Vector2(3, 4));
}

TEST_F(EngineHelpersTest, CornersGoRoundTheRectangleAndGiveItBack) {
    const Engine::Rect area{10, 20, 100, 50};
    std::array<Vector3, 4> corners{};
    // The corners start at the bottom left and go up first. For x 10, y 20, width 100 and height
    // 50, corner 1 is the top left (10, 20 + 50 = 70) and corner 3 the bottom right (10 + 100 =
    // 110, 20).
    RectTransformUtils::GetLocalCorners(area, corners);
    EXPECT_EQ(corners[1], Vector3(10, 70, 0));
    EXPECT_EQ(corners[3], Vector3(110, 20, 0));
    const Engine::Rect back = RectTransformUtils::GetRectFromCorners(corners);
    EXPECT_EQ(back.x, 10.0f);
    EXPECT_EQ(back.width, 100.0f);
    EXPECT_EQ(back.height, 50.0f);

    const auto moved = NewRect({10, 10});
    moved->SetLocalPosition({5, 5, 0});
    // The same area seen through a moved transform: its width stays 100 while its first corner
    // leaves (10, 20).
    RectTransformUtils::GetWorldCorners(area, *moved, corners);
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 100.0f);
    EXPECT_NE(corners[0], Vector3(10, 20, 0));

    // The errors are announced before the calls that log them, one for each function that is
    // handed three corners instead of four.
    ExpectError("Calling GetLocalCorners with an array that is null or has less than 4 elements.");
    ExpectError("Calling GetWorldCorners with an array that is null or has less than 4 elements.");
    ExpectError("Calling GetRectFromCorners with an array that is null or has less than 4 elements.");
    std::array<Vector3, 3> few{Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(1, 1, 1)};
    RectTransformUtils::GetLocalCorners(area, few);
    RectTransformUtils::GetWorldCorners(area, *moved, few);
    // A refused array is left as it was, and the rectangle made from it has no width.
    EXPECT_EQ(few[0], Vector3(1, 1, 1));
    EXPECT_EQ(RectTransformUtils::GetRectFromCorners(few).width, 0.0f);
}

TEST_F(EngineHelpersTest, APointOnAnEdgeScalesTheHalfSizeByTheUnitDirection) {
    const auto rect = NewRect({100, 50});
    // With the pivot at the lower left corner, the centre of the 100 by 50 rectangle is at (50,
    // 25), and the points below are measured from that corner.
    rect->SetPivot({0, 0});
    Step();
    // The direction is reduced to unit length first: (2, 0) becomes (1, 0), so the point is (50 +
    // 1 * 50, 25 + 0 * 25) = (100, 25). Likewise (0, -3) gives (50, 25 - 25) = (50, 0). A zero
    // direction has no unit length and gives the centre.
    EXPECT_EQ(RectTransformUtils::GetPointOnEdge(rect.Get(), {2, 0}), Vector2(100, 25));
    EXPECT_EQ(RectTransformUtils::GetPointOnEdge(rect.Get(), {0, 0}), Vector2(50, 25));
    EXPECT_EQ(RectTransformUtils::GetPointOnEdge(rect.Get(), {0, -3}), Vector2(50, 0));
    EXPECT_EQ(RectTransformUtils::GetPointOnEdge(nullptr, {1, 0}), Vector2(0, 0));
}

TEST_F(EngineHelpersTest, ResettingNavigationClearsTheLinksOfTheAxesAndKeepsTheMode) {
    const auto control = Engine::GameObject::Create("Control")->AddComponent<Engine::Button>();
    const auto other = Engine::GameObject::Create("Other")->AddComponent<Engine::Button>();
    // Sets all four links again, so that each group of checks starts from a full set and a cleared
    // link can be put down to the call just made.
    const auto linkAll = [&] {
        Engine::Navigation navigation;
        navigation.mode = Engine::Navigation::Mode::Explicit;
        navigation.wrapAround = true;
        navigation.up = navigation.down = navigation.left = navigation.right = other;
        control->SetNavigation(navigation);
    };
    linkAll();
    SelectableUtils::ResetNavigation(*control, SelectableUtils::NavigationAxis::Horizontal);
    EXPECT_FALSE(control->GetNavigation().left);
    EXPECT_TRUE(control->GetNavigation().up);

    // The value 3 clears the vertical links as well, so axes are handled as bits that can be
    // joined. Mode and wrap-around are not links and must survive.
    SelectableUtils::ResetNavigation(*control, static_cast<SelectableUtils::NavigationAxis>(3));
    EXPECT_FALSE(control->GetNavigation().up);
    EXPECT_FALSE(control->GetNavigation().down);
    EXPECT_EQ(control->GetNavigation().mode, Engine::Navigation::Mode::Explicit);
    EXPECT_TRUE(control->GetNavigation().wrapAround);

    linkAll();
    SelectableUtils::ResetNavigation(*control, SelectableUtils::Direction::Down);
    // A direction of 7 must be passed over: up and right are still linked after it.
    SelectableUtils::ResetNavigation(*control, static_cast<SelectableUtils::Direction>(7));
    EXPECT_FALSE(control->GetNavigation().down);
    EXPECT_TRUE(control->GetNavigation().up);
    EXPECT_TRUE(control->GetNavigation().right);
}

TEST_F(EngineHelpersTest, OnlyAShownObjectIsSelectedThroughTheGameManagerOfItsLine) {
    const auto events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    const auto events2024 = Engine::GameObject::Create("EventSystem2024")->AddComponent<Engine::EventSystem>();
    const auto manager = Engine::GameObject::Create("QvGameManager")->AddComponent<StillGameManager>();
    const auto manager2024 = Engine::GameObject::Create("QvGameManager2024")->AddComponent<ZR2024::GameManager>();
    // Each game manager gets an event system of its own, so a selection that went through the
    // wrong one would show up in the checks below.
    manager->SetEventSystem(events.Get());
    manager2024->SetEventSystem(events2024.Get());
    GameManager::SetInstance(manager.Get());
    ZR2024::GameManager::SetInstance(manager2024.Get());

    const auto first = Engine::GameObject::Create("First");
    const auto hidden = Engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    const auto image = Engine::GameObject::Create("Picture")->AddComponent<Engine::Image>();
    // The two refused calls must also leave the selection alone, which is why it is read after all
    // three and still has to be First.
    EXPECT_TRUE(InputUtils::SelectIfValid(first.Get()));
    EXPECT_FALSE(InputUtils::SelectIfValid(hidden.Get()));
    EXPECT_FALSE(InputUtils::SelectIfValid(nullptr));
    EXPECT_EQ(events->CurrentSelectedGameObject().Get(), first.Get());
    // A component is accepted too, and what gets selected is the game object that carries it.
    EXPECT_TRUE(ZR2024::InputUtils::SelectIfValid(image.Get()));
    EXPECT_EQ(events2024->CurrentSelectedGameObject().Get(), image->GetGameObject());
    EXPECT_EQ(events->CurrentSelectedGameObject().Get(), first.Get());

    // Each routine counts the shared half second from its own start.
    const auto early = Engine::GameObject::Create("Early")->AddComponent<HalfSecondWaiter>();
    const auto late = Engine::GameObject::Create("Late")->AddComponent<HalfSecondWaiter>();
    // Early starts at 0 and ends its waits at 0.5 and 1.0; Late starts at 0.25 and ends at 0.75
    // and 1.25. The waits here add up to 1.75 seconds, so both have finished before their entries
    // are read.
    const float start = Engine::Time::Real();
    early->Begin();
    Wait(0.25);
    late->Begin();
    Wait(1.5);
    ASSERT_EQ(early->ends.size(), 2u);
    ASSERT_EQ(late->ends.size(), 2u);
    EXPECT_NEAR(early->ends[1] - start, 1.0f, 0.05f);
    EXPECT_NEAR(late->ends[0] - start, 0.75f, 0.05f);
    // The shared repeat delay has to agree with that of the input module in use, so a change to
    // one needs a change to the other.
    EXPECT_NEAR(StaticYieldInstructions::InputModuleRepeatDelay().amount, events->CurrentInputModule()->RepeatDelay(),
                1e-6);
    // The instances are static and would otherwise still point at this test's managers when
    // another test runs.
    GameManager::SetInstance(nullptr);
    ZR2024::GameManager::SetInstance(nullptr);
}

TEST_F(EngineHelpersTest, ArraysTravelAsJsonInsideAnObjectWithItems) {
    const std::string json = JsonHelper::ToJsonArray(std::vector<int>{1, 2});
    // The list is wrapped in an object under the key Items, and FromJsonArray reads that same
    // shape back.
    EXPECT_EQ(json, R"({"Items":[1,2]})");
    EXPECT_THAT(JsonHelper::FromJsonArray<int>(json), testing::ElementsAre(1, 2));
    // The second argument asks for text laid out over several lines, so a line break must appear.
    EXPECT_NE(JsonHelper::ToJsonArray(std::vector<int>{1}, true).find('\n'), std::string::npos);
    EXPECT_EQ(JsonHelper::FromJson<Engine::Vector2>(JsonHelper::ToJson(Vector2(1, 2))), Vector2(1, 2));
}

TEST_F(EngineHelpersTest, AReflectionGetterCopiesAValueByPathsAndConvertsIt) {
    // Copier is built inactive, so its copy takes place when it is switched on below, with Source
    // and Target already there.
    const auto root = Build(R"(name: Root
children:
  - name: Source
    RectTransform: {size: [320, 40]}
  - name: Target
    Image: {fillAmount: 1}
  - name: Copier
    active: false
    ReflectionGetter:
      GetObject: ../Source:RectTransform
      GetValuePath: sizeDelta.x
      SetObject: ../Target:Image
      SetValuePath: color.a
)");
    const auto copier = root->GetTransform()->Find("Copier")->GetGameObject();
    const auto image = root->GetTransform()->Find("Target")->GetComponent<Engine::Image>();
    copier->SetActive(true);
    // The width of 320 arrives in the alpha unclamped, although it goes through another component
    // and another field.
    EXPECT_FLOAT_EQ(image->GetColor().a, 320.0f);

    const auto getter = copier->GetComponent<ReflectionGetter>();
    // Replaces this one path in the live component. Validate accepts the unknown path without
    // throwing; the DataError comes when OnUpdate uses it.
    Engine::Json::FromJsonOverwrite(R"({"SetValuePath":"no.such"})", *getter);
    getter->Validate();
    EXPECT_THROW(getter->OnUpdate(), Engine::DataError);
}

TEST_F(EngineHelpersTest, SearchesAboveAndBelowObjectsAndACheckedCast) {
    const auto root = Build(R"(name: Root
Image: {}
children:
  - name: Off
    active: false
    children:
      - name: Leaf
        Image: {}
)");
    const auto off = root->GetTransform()->Find("Off")->GetGameObject();
    const auto leaf = root->GetTransform()->Find("Off/Leaf");
    EXPECT_TRUE(ComponentExtensions::GetComponentInParent<Engine::Image>(*leaf->GetGameObject(), true));
    // Off has no Image of its own, so the search goes on upwards and ends at the one on Root.
    EXPECT_EQ(ComponentExtensions::GetComponentInParent<Engine::Image>(*off, true).Get(),
              root->GetComponent<Engine::Image>().Get());
    // Root's own Image must be left out, which leaves the one on Leaf. Leaf sits under the
    // inactive Off, so it is found with true and missed with false.
    const auto below = ComponentExtensions::GetComponentsOnlyInChildren<Engine::Image>(*root->GetTransform(), true);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_EQ(below[0]->GetGameObject(), leaf->GetGameObject());
    EXPECT_TRUE(ComponentExtensions::GetComponentsOnlyInChildren<Engine::Image>(*root->GetTransform(), false).empty());

    Engine::Object* object = root->GetComponent<Engine::Image>().Get();
    Engine::Image* image = nullptr;
    EXPECT_TRUE(Tools::TryCast(object, image));
    EXPECT_EQ(image, object);
    Engine::Button* button = nullptr;
    EXPECT_FALSE(Tools::TryCast(object, button));
    int number = 5;
    EXPECT_TRUE(Tools::TryCast(3, number));
    EXPECT_EQ(number, 3);
    std::string text = "kept";
    // A failed cast still writes its output: the earlier "kept" is replaced by an empty text, so
    // callers cannot rely on the old value staying.
    EXPECT_FALSE(Tools::TryCast(4, text));
    EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace Quorvel
