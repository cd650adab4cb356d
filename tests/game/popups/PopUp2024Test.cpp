/*
 * Exercises the 2024 pop-ups on a 2024 layer stack: answers from the controller, automatic
 * closing, and the single registered notice. The fixture replaces the input layer with two
 * lambdas, one that logs each block and release with its reason and one that reports the input
 * held in a field. Tests set that field or let time pass, then compare the log and the raised
 * answers with the expected text.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/popups/zr2024/AutoPopUp.h"
#include "game/popups/zr2024/NotAvailablePopUp.h"
#include "game/popups/zr2024/YesNoLayerPopup.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/machine/MachineInput.h"
#include "game/screens/routines/BehaviourManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

class PopUp2024Test : public ::Testing::EngineFixture {
protected:
    PopUp2024Test() {
        AllowErrors("[LayersChanged] No layer available");
        // Covers the stack made in this constructor only. Make opens a scope of its own because it
        // runs later, from the test bodies.
        const Engine::EditionScope edition(Engine::Edition::ZR2024);
        manager = Engine::GameObject::Create("QvGameManager")->AddComponent<GameManager>();
        GameManager::SetInstance(manager.Get());
        manager->GetGameObject()->AddComponent<Quorvel::BehaviourManager>()->InitQv();
        LayerHooks::SetBlockInput(Engine::Edition::ZR2024, manager.Get(), [this](bool block, const std::string& why) {
            blocks += (block ? "block " : "free ") + why + "\n";
        });
        // The first query reads the field at each call, so a test presses an input just by
        // assigning it before a Step.
        MachineInput::SetQueries({[this](InputId input) { return input == pressed; }, [](InputId) { return false; }});
    }

    // The canvas group goes on first, so it is already there when the pop-up component is added.
    template <class T>
    Engine::Ref<T> Make(const std::string& name) {
        const Engine::EditionScope edition(Engine::Edition::ZR2024);
        const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::CanvasGroup>();
        return object->AddComponent<T>();
    }

    Engine::Ref<GameManager> manager;
    std::string blocks;
    // Left answers no question, so it serves as the idle value.
    InputId pressed = InputId::Left;
};

TEST_F(PopUp2024Test, AQuestionAnsweredFromTheControllerClosesWithTheAnswerAndReleasesInput) {
    const Engine::Ref<YesNoLayerPopup> question = Make<YesNoLayerPopup>("Question");
    std::string answers;
    question->OnPopUpClosed.Subscribe(nullptr, [&](bool validate) { answers += validate ? "yes " : "no "; });
    // The same pop-up is used for both answers, Back for no and Validate for yes, so the second
    // round also proves that it can be reopened.
    for (const InputId input : {InputId::Back, InputId::Validate}) {
        question->Open(true);
        ASSERT_TRUE(question->IsStarted());
        EXPECT_EQ(question->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
        pressed = input;
        Step();
        // Put back to idle before the next opening, or the held input could answer the question
        // again.
        pressed = InputId::Left;
        EXPECT_FALSE(question->Opened());
    }
    EXPECT_EQ(answers, "no yes ");
    // Each round blocks input twice: from opening until the start, and from the answer until the
    // closing ends. The adjacent literals form one string of four lines.
    const std::string round =
        "block Open - YesNoLayerPopup\nfree StartScene - YesNoLayerPopup\n"
        "block Update - YesNoLayerPopup\nfree OnClosed - YesNoLayerPopup\n";
    EXPECT_EQ(blocks, round + round);
}

TEST_F(PopUp2024Test, AnAutoPopUpBlocksInputFromTheOpenCallToTheEndOfClosing) {
    const Engine::Ref<AutoPopUp> notice = Make<AutoPopUp>("Notice");
    notice->duration = 0.5f;
    notice->Open(true);
    EXPECT_EQ(blocks, "block Open - AutoPopUp\n");
    Wait(0.3);
    // Restarts the countdown at 0.3 of 0.5 seconds. After another 0.3 the notice is still open,
    // although 0.6 seconds have passed in all. The last 0.4 bring the time since this call to 0.7
    // and close it.
    EXPECT_TRUE(notice->TryKeepOpened());
    Wait(0.3);
    EXPECT_TRUE(notice->Opened());
    Wait(0.4);
    EXPECT_FALSE(notice->Opened());
    EXPECT_FALSE(notice->TryKeepOpened());
    EXPECT_EQ(blocks, "block Open - AutoPopUp\nfree OnClosed - AutoPopUp\n");
}

TEST_F(PopUp2024Test, TheNotAvailableNoticeIsTheOneCreatedLastAndCallsOnlyTheNewestHandler) {
    EXPECT_EQ(NotAvailablePopUp::Instance(), nullptr);
    const Engine::Ref<NotAvailablePopUp> first = Make<NotAvailablePopUp>("First");
    const Engine::Ref<NotAvailablePopUp> notice = Make<NotAvailablePopUp>("Notice");
    EXPECT_EQ(NotAvailablePopUp::Instance().Get(), notice.Get()) << "each notice registers itself when created";

    notice->duration = 0.5f;
    std::string closes;
    // Never reaches the log, because OpenWithCloseEvent removes it before adding its own handler.
    notice->OnPopUpClosed.Subscribe(nullptr, [&](bool) { closes += "old "; });
    notice->OpenWithCloseEvent([&](bool validate) { closes += validate ? "new+ " : "new- "; });
    EXPECT_TRUE(notice->Opened());
    Wait(1.0);
    EXPECT_FALSE(notice->Opened());
    EXPECT_EQ(closes, "new- ") << "a notice that closes itself does not validate";

    // Without a handler the earlier one is dropped too.
    notice->OpenWithCloseEvent({});
    Wait(1.0);
    EXPECT_FALSE(notice->Opened());
    EXPECT_EQ(closes, "new- ");
    // The logged name is AutoPopUp although the notice is a NotAvailablePopUp, so the reason does
    // not tell the two apart.
    EXPECT_EQ(blocks,
              "block Open - AutoPopUp\nfree OnClosed - AutoPopUp\nblock Open - AutoPopUp\nfree OnClosed - AutoPopUp\n");

    // Destroying the registered notice empties the instance. It does not fall back to the first
    // notice, which still exists.
    Engine::Destroy(notice->GetGameObject());
    Step();
    EXPECT_EQ(NotAvailablePopUp::Instance(), nullptr);
}

}  // namespace
}  // namespace Quorvel::ZR2024
