/*
 * Checks the shared UI's hint bar, label texts and title. Hints are pooled copies of one template:
 * adding one takes a copy, names it after its term and puts it in the bar, and removing it gives
 * the copy back. The tests read the bar's order through the transform's children and the labels
 * through each hint's text component. The last test goes through a screen layer instead and sets
 * no hook itself, so the manager must already be connected to the layers.
 */
#include <gtest/gtest.h>

#include "game/screens/layers/ScreenBehaviour.h"
#include "game/screens/ui/UIManager.h"
#include "game/screens/ui/UIPoolers.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class UIManagerTest : public Testing::EngineFixture {
protected:
    UIManagerTest() {
        const Engine::Ref<Engine::GameObject> hint = Engine::GameObject::Create("Hint");
        hint->GetTransform()->SetParent(UiRoot());
        // The template stays inactive; the hints on show are copies of it.
        hint->SetActive(false);
        hint->AddComponent<Helper>()->input = hint->AddComponent<Engine::Text>();

        const Engine::Ref<Engine::GameObject> shared = Engine::GameObject::Create("SharedUI");
        shared->GetTransform()->SetParent(UiRoot());
        // Kept off while pools, title and manager are put together, then switched on as the last
        // step, when their fields are filled.
        shared->SetActive(false);
        left = Engine::GameObject::Create("LeftBar")->GetTransform();
        left->SetParent(shared->GetTransform());
        const Engine::Ref<UIPoolers> pools = shared->AddComponent<UIPoolers>();
        for (const char* id : {"Left Helper", "Right Helper"}) {
            const Engine::Ref<UIPool> pool = Engine::GameObject::Create(id)->AddComponent<UIPool>();
            pool->GetTransform()->SetParent(shared->GetTransform());
            pool->Id = id;
            pool->prefab = hint;
            // Both pools place their copies under the left bar, so Bar() would list right-hand
            // hints too. The test of the right side reads RightHelpers() instead.
            pool->ParentPool = left;
            // Fewer copies than the four hints shown at once in the first test, so that test also
            // relies on the pool growing.
            pool->pooledAmount = 2;
            pools->gameObjectPools.push_back(pool);
        }
        const Engine::Ref<Engine::GameObject> title = Engine::GameObject::Create("Title");
        title->GetTransform()->SetParent(shared->GetTransform());
        manager = shared->AddComponent<UIManager>();
        manager->canvasGroup = shared->AddComponent<Engine::CanvasGroup>();
        manager->Title = title->AddComponent<Engine::Text>();
        // HelperId::Random is left out on purpose: the first test uses it as an id without a term.
        manager->Helpers = {{HelperId::Back, "Helper/Back"},
                            {HelperId::Navigate, "Helper/Navigate"},
                            {HelperId::Validate, "Helper/Validate"}};
        manager->ControllerIcons = {{ControllerIcon::Validate, "<sprite name=\"Cross\">"},
                                    {ControllerIcon::Back, "<sprite name=\"Circle\">"}};
        shared->SetActive(true);
    }

    // Lists names in child order, which is the order on screen. An empty result after a removal
    // therefore means that the copies have left the bar, not just been switched off.
    std::vector<std::string> Bar() const {
        std::vector<std::string> names;
        for (int i = 0; i < left->ChildCount(); ++i) {
            names.push_back(left->GetChild(i)->GetGameObject()->Name());
        }
        return names;
    }

    Engine::Ref<UIManager> manager;
    Engine::Ref<Engine::Transform> left;
};

TEST_F(UIManagerTest, OrderedHintsSortAndUnorderedOnesComeFirstAfterASort) {
    EXPECT_EQ(UIManager::Instance(), manager);
    manager->AddLeftHelper(HelperId::Validate, ControllerIcon::Validate, 1, false);
    manager->AddLeftHelper(HelperId::Navigate, ControllerIcon::Validate, 0, false);
    EXPECT_EQ(Bar(), (std::vector<std::string>{"Helper/Navigate", "Helper/Validate"}));
    // An order of -1 means unordered: the hint goes to the end and triggers no sort.
    manager->AddLeftHelper(HelperId::Back, ControllerIcon::Back, -1, false);
    EXPECT_EQ(Bar().back(), "Helper/Back");
    manager->AddLeftHelper(HelperId::Navigate, ControllerIcon::Validate, 5, false);
    EXPECT_EQ(manager->LeftHelpers()[0]->GetPriority(), 0) << "a hint already shown keeps its order";

    // This ordered hint sorts the whole bar, and Back's -1 now counts as the smallest value. The
    // orders -1, 0, 1, 2 give Back, Navigate, Validate, Erase.
    manager->AddLeftHelper("Helper/Erase", "", 2, false);
    EXPECT_EQ(Bar(), (std::vector<std::string>{"Helper/Back", "Helper/Navigate", "Helper/Validate", "Helper/Erase"}));
    manager->AddLeftHelper(HelperId::Random, ControllerIcon::Validate, 0, false);
    EXPECT_EQ(Bar().size(), 4u) << "an id without a term does nothing";
}

TEST_F(UIManagerTest, ALabelGetsAGapAfterEveryMarkupAndReusedHintsAreSetAfresh) {
    manager->AddRightHelper(HelperId::Validate, ControllerIcon::Validate, -1, true);
    const Engine::Ref<Helper> hint = manager->RightHelpers().front();
    EXPECT_EQ(hint->input->GetText(), "<sprite name=\"Cross\">   Choose");
    // The returned copy must lose its name, order and active state, or the next hint to use it
    // would inherit them.
    manager->RemoveAll();
    EXPECT_EQ(hint->Name(), "Helper");
    EXPECT_EQ(hint->GetPriority(), -1);
    EXPECT_FALSE(hint->GetGameObject()->ActiveSelf());

    manager->AddRightHelper("a>b", "<i>", 3, false);
    EXPECT_EQ(manager->RightHelpers().front(), hint);
    // The missing term "a>b" is shown as "#a>b" behind the icon, and three spaces follow every
    // ">". The one inside the key counts too, so "<i>#a>b" becomes "<i>   #a>   b".
    EXPECT_EQ(hint->input->GetText(), "<i>   #a>   b");
    EXPECT_EQ(hint->GetPriority(), 3);
}

// A label whose term is missing follows the edition's rule for any term: logged, and never shown as the bare key.
TEST_F(UIManagerTest, AHintWithoutItsTermSaysSoAsEveryTermOfItsEditionDoes) {
    manager->AddLeftHelper("Helper/Nowhere", "<i>", 0, false);
    const Engine::Ref<Helper> hint = manager->LeftHelpers().front();
    EXPECT_EQ(hint->input->GetText(), "<i>   #Helper/Nowhere");
    EXPECT_TRUE(Logged("Problem with getting the term : Helper/Nowhere"));
    // Building the label again must start from the term and not from the text on show, or the icon
    // and the gap would pile up.
    hint->UpdateTerm();
    EXPECT_EQ(hint->input->GetText(), "<i>   #Helper/Nowhere");

    ExpectError("Problem with getting the term : Helper/Elsewhere");
    const Engine::EditionScope edition(Engine::Edition::ZR2024);
    const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Hint2024");
    object->GetTransform()->SetParent(UiRoot());
    const Engine::Ref<Helper> older = object->AddComponent<Helper>();
    older->input = object->AddComponent<Engine::Text>();
    // In the 2024 edition a missing term adds no text at all, so the label is the prefix and a
    // single space. The helper is made by hand here, without pool or manager.
    older->SetTerm2024("Helper/Elsewhere", false, 0, "<i>");
    EXPECT_EQ(older->input->GetText(), "<i> ");
}

TEST_F(UIManagerTest, TheScreenLayersShowAndHideTheSharedUIThroughIt) {
    const Engine::Ref<ScreenBehaviour> layer = Engine::GameObject::Create("Avatars")->AddComponent<ScreenBehaviour>();
    layer->ScreenTitle = "Title/Avatars";
    layer->SetReplaceTitle(false);
    layer->StartScene();
    EXPECT_EQ(manager->canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(manager->Title->GetText(), "");

    layer->StopScene();
    layer->SetReplaceTitle(true);
    // Added while the layer is stopped, so that the next stop has a hint to clear away along with
    // the title and the alpha.
    manager->AddLeftHelper(HelperId::Back, ControllerIcon::Back, -1, false);
    layer->StartScene();
    EXPECT_EQ(manager->Title->GetText(), "Title/Avatars");
    layer->StopScene();
    EXPECT_EQ(manager->canvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(manager->Title->GetText(), "");
    EXPECT_TRUE(manager->LeftHelpers().empty());
    EXPECT_TRUE(Bar().empty());
}

}  // namespace
}  // namespace Quorvel
