/*
 * Drives the 2025 pop-ups through opening, pausing the layer below, closing and reopening on a
 * real layer stack. Handlers append to strings or counters, so a test can check which events were
 * raised, in what order, and what state the pop-up or its neighbour was in at that moment. Timed
 * cases let engine time pass with Wait and Step. The fixture's input log shows when a pop-up
 * blocks and frees input.
 */
#include <gtest/gtest.h>

#include "engine/animation/timelines/TimelineAsset.h"
#include "game/popups/AutoPopUp.h"
#include "game/popups/NotAvailablePopUp.h"
#include "game/popups/YesNoPopUp.h"
#include "tests/game/popups/PopUpFixture.h"

namespace Quorvel {
namespace {

class LayerPopUpTest : public Testing::PopUpFixture {};

TEST_F(LayerPopUpTest, AYesNoQuestionAnswersEachTimeItIsOpenedAndEmptiesItsTextsAfterTheHandlers) {
    const Engine::Ref<YesNoPopUp> question = Make<YesNoPopUp>("Question");
    question->Description = Engine::GameObject::Create("Description")->AddComponent<Engine::Text>();
    question->SetDescriptionText("Delete?");
    std::string answers;
    // The handler reads the description while it runs, so the log shows whether the text was still
    // there. The first answer logs "no:Delete? ", and the second "yes: " because the text was
    // emptied after the first closing and not set again.
    question->OnPopUpClosedDisconnect.Subscribe(nullptr, [&](bool validate, bool disconnect) {
        answers += std::string(validate ? "yes" : "no") + (disconnect ? "!" : "") + ":" +
                   question->Description->GetText() + " ";
    });

    question->Open(true, true, false);
    EXPECT_TRUE(question->IsStarted());
    EXPECT_EQ(Alpha(*question), 1.0f) << "without a show timeline the group shows it";
    question->OnNoClicked();
    EXPECT_FALSE(question->Opened());
    EXPECT_EQ(Alpha(*question), 0.0f);
    EXPECT_EQ(question->Description->GetText(), "");

    question->Open(true, true, false);
    EXPECT_TRUE(question->IsStarted()) << "the same pop-up starts again once the stack has emptied";
    question->OnYesClicked();
    EXPECT_EQ(answers, "no:Delete? yes: ");
}

TEST_F(LayerPopUpTest, APopUpClosedDuringItsShowTimelineStillFinishesClosingAndOpensAgain) {
    const Engine::Ref<YesNoPopUp> question = Make<YesNoPopUp>("Question");
    question->show = Engine::GameObject::Create("Show")->AddComponent<Engine::PlayableDirector>();
    const Engine::Ref<Engine::TimelineAsset> asset = Engine::Create<Engine::TimelineAsset>();
    // One second long, so the 1.5 seconds waited after the closing would have carried it past its
    // end.
    asset->duration = 1.0;
    question->show->SetTimeline(asset.Get());
    int closes = 0;
    question->OnPopUpClosed.Subscribe(nullptr, [&](bool) { ++closes; });

    question->Open(true, true, false);
    EXPECT_FALSE(question->IsStarted()) << "its show timeline starts it";
    question->OnNoClicked();
    // Closing before the start still raises the event, once, and leaves the pop-up neither open
    // nor stuck in closing.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(question->Opened());
    EXPECT_FALSE(question->Closing());
    Wait(1.5);
    EXPECT_FALSE(question->IsStarted()) << "the stopped show timeline cannot start it";

    question->Open(true, true, false);
    EXPECT_EQ(manager->ActiveLayer().Get(), question.Get());
}

TEST_F(LayerPopUpTest, TheCallbackFlagChoosesWhetherTheHandlerRunsBeforeOrAfterTheLayerBelowResumes) {
    // With true the handler must find the layer below still paused, with false already resumed.
    for (const bool before : {true, false}) {
        const Engine::Ref<YesNoPopUp> below = Make<YesNoPopUp>("Below");
        const Engine::Ref<YesNoPopUp> front = Make<YesNoPopUp>("Front");
        front->Priority = 10;
        below->Open(false, true, false);
        front->Open(true, before, false);
        // This call reverses both flags of the first one. Neither takes effect: the layer below
        // stays paused, and the handler still runs at the time the first call chose.
        front->Open(false, !before, false);
        ASSERT_TRUE(below->IsPaused()) << "a second open keeps the first call's pausing";

        bool belowPausedInHandler = false;
        front->OnPopUpClosed.Subscribe(nullptr, [&](bool) { belowPausedInHandler = below->IsPaused(); });
        front->Close(true, false);
        EXPECT_EQ(belowPausedInHandler, before);
        EXPECT_FALSE(below->IsPaused());
        // Takes the lower pop-up off the stack before the next round opens a new pair.
        below->CloseWithoutCallback(false);
    }
}

TEST_F(LayerPopUpTest, ClearingTheCloseEventKeepsTheDisconnectHandlersAndCloseWithoutCallbackRaisesNothing) {
    const Engine::Ref<NotAvailablePopUp> notice = Make<NotAvailablePopUp>("Notice");
    // Long enough that the notice does not close itself during the test.
    notice->duration = 10.0f;
    std::string raised;
    notice->OnPopUpClosed.Subscribe(nullptr, [&](bool) { raised += "old "; });
    notice->OnPopUpClosedDisconnect.Subscribe(
        nullptr, [&](bool, bool disconnect) { raised += disconnect ? "disconnect " : "kept "; });

    // An empty handler still clears the earlier ones, so "old" is already gone here. The next call
    // adds "new" to the notice that is open by then.
    notice->OpenWithCloseEvent({});
    notice->OpenWithCloseEvent([&](bool) { raised += "new "; });
    EXPECT_EQ(manager->Layers().size(), 1u) << "an open notice is not pushed again";
    // The close handlers run before the disconnect handlers, as the order in the log shows.
    notice->Close(false, true);
    EXPECT_EQ(raised, "new disconnect ");

    notice->Open(true, true, false);
    // The disconnect handler stays subscribed between openings, so an unchanged log means that the
    // event was not raised.
    notice->CloseWithoutCallback(true);
    EXPECT_FALSE(notice->Opened());
    EXPECT_TRUE(manager->Layers().empty());
    EXPECT_EQ(raised, "new disconnect ");
}

TEST_F(LayerPopUpTest, AnAutoPopUpCountsDownInGameTimeUnlessKeptOpen) {
    const Engine::Ref<AutoPopUp> notice = Make<AutoPopUp>("Notice");
    notice->duration = 1.0f;
    notice->Open(true, true, true);
    EXPECT_TRUE(notice->IsStarted()) << "an auto pop-up opens at once even when asked for a wait";
    EXPECT_EQ(blocks, "block Open - AutoPopUp\n");

    // Five rounds of 0.5 seconds make 2.5 seconds, well past the duration of 1. The notice
    // survives because each TryKeepOpened starts the countdown again. The 1.2 seconds waited
    // afterwards have no such call and let it run out.
    for (int frame = 0; frame < 5; ++frame) {
        Wait(0.5);
        EXPECT_TRUE(notice->TryKeepOpened());
    }
    EXPECT_TRUE(notice->Opened());
    Wait(1.2);
    EXPECT_FALSE(notice->Opened());
    // A closed notice cannot be kept open, and the call does not reopen it.
    EXPECT_FALSE(notice->TryKeepOpened());
    EXPECT_EQ(blocks, "block Open - AutoPopUp\nfree OnClosed - AutoPopUp\n");

    notice->duration = 0.0f;
    notice->blockInputs = false;
    notice->Open(true, true, false);
    Step();
    EXPECT_FALSE(notice->Opened()) << "a duration of 0 closes in the first frame";
    EXPECT_EQ(blocks, "block Open - AutoPopUp\nfree OnClosed - AutoPopUp\n") << "no block when told not to";
}

}  // namespace
}  // namespace Quorvel
