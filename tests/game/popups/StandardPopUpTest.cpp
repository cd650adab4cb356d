/*
 * Covers the ready-made dialogs: confirmations built from content text, the wait notice, yes/no
 * questions, one-button dialogs and pop-ups with several pages. Some are opened directly and
 * others are placed on the fixture's stack as layers. The checks look at texts, group alpha, page
 * states and the input log. The small page types declared first exist to give the paged pop-up
 * something to switch between.
 */
#include <gtest/gtest.h>

#include "game/popups/ConfirmPopUp.h"
#include "game/popups/OneButtonPopup.h"
#include "game/popups/PopUpState.h"
#include "game/popups/WaitPopUp.h"
#include "game/popups/YesNoPopUp.h"
#include "game/popups/zr2024/ConfirmPopUp.h"
#include "tests/game/popups/PopUpFixture.h"

namespace Quorvel {
namespace {

enum class NoticePage : std::uint8_t { Intro, Details };
enum class NoticeTransition : std::int32_t { Fade };

class NoticePageState : public SubScreenState<NoticePage> {
public:
    static void Describe(Engine::TypeBuilder<NoticePageState>& /*type*/) {}
};

class PagedNotice : public PopUpState<NoticeTransition, NoticePage> {
public:
    static void Describe(Engine::TypeBuilder<PagedNotice>& /*type*/) {}
};

const Engine::Registered<NoticePageState> c_NoticePageStateType;
const Engine::Registered<PagedNotice> c_PagedNoticeType;

using PageState = SubScreenStateBase::State;

class StandardPopUpTest : public Testing::PopUpFixture {
protected:
    static Engine::Ref<Engine::Text> Label(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<Engine::Text>();
    }
};

// Both confirmations keep their texts in one shared base: content must still reach them by their names.
TEST_F(StandardPopUpTest, TheConfirmationOfEachStackTakesItsTextsFromContent) {
    // Builds the same content for either class from its registered name. The entries with a tilde
    // refer to child objects by name. The second child is called Body and not Description, so the
    // field can only be filled through its reference.
    const auto layout = [](const std::string& type) {
        return "name: Notice\n" + type + ": {Title: ~Title, Description: ~Body}\nchildren:\n" +
               "  - {name: Title, Text: {}}\n  - {name: Body, Text: {}}\n";
    };
    const auto notice = Build(layout("Quorvel.ConfirmPopUp"))->GetComponent<ConfirmPopUp>();
    notice->SetTitleText("Saved");
    notice->SetDescriptionText("Your looks are safe");
    EXPECT_EQ(notice->Title->GetText(), "Saved");
    EXPECT_EQ(notice->Description->GetText(), "Your looks are safe");

    // The 2024 class has the same short name and is told apart by the prefix in its registered
    // name.
    const auto notice2024 = Build(layout("ZR2024.Quorvel.ConfirmPopUp"))->GetComponent<ZR2024::ConfirmPopUp>();
    notice2024->SetTitleText("Saved");
    EXPECT_EQ(notice2024->Title->GetGameObject()->Name(), "Title");
    EXPECT_EQ(notice2024->Description->GetGameObject()->Name(), "Body");
    EXPECT_EQ(notice2024->Title->GetText(), "Saved");
}

TEST_F(StandardPopUpTest, AWaitNoticeShowsItsTitleOnlyWithTextAndLeavesAnEarlierBlockInPlace) {
    const Engine::Ref<WaitPopUp> wait = Make<WaitPopUp>("Wait");
    wait->Title = Label("Title");
    wait->Description = Label("Description");
    // The title call only stores the text. Whether the title object is shown is settled in
    // SetDescriptionText, so callers should set the title first.
    wait->SetTitleText("");
    wait->SetDescriptionText("Saving");
    EXPECT_FALSE(wait->Title->GetGameObject()->ActiveSelf());
    wait->SetTitleText("Please wait");
    EXPECT_FALSE(wait->Title->GetGameObject()->ActiveSelf()) << "the description call decides";
    wait->SetDescriptionText("Saving");
    EXPECT_TRUE(wait->Title->GetGameObject()->ActiveSelf());

    for (const bool blockedBefore : {false, true}) {
        // Stands for a block that something else had set before the notice opened.
        blocked = blockedBefore;
        // Cleared so that the search below sees this round only.
        blocks.clear();
        wait->Open(true, true, false);
        wait->Close(true, false);
        EXPECT_EQ(wait->Description->GetText(), "");
        // In both rounds input ends as it began. The notice logs its release only when input was
        // free before, and otherwise leaves the block to whoever set it.
        EXPECT_EQ(blocked, blockedBefore);
        EXPECT_EQ(blocks.find("free OnClosed - WaitPopUp") != std::string::npos, !blockedBefore);
    }
}

TEST_F(StandardPopUpTest, YesNoAnswersCarryNoDisconnectAndAPausingPopUpPausesTheOneBelow) {
    const Engine::Ref<YesNoPopUp> below = Make<YesNoPopUp>("Below");
    const Engine::Ref<YesNoPopUp> front = Make<YesNoPopUp>("Front");
    front->Priority = 5;
    std::vector<std::pair<bool, bool>> answers;
    // Each pair holds the answer first and the disconnect flag second, so yes is recorded as
    // {true, false} and no as {false, false}.
    front->OnPopUpClosedDisconnect.Subscribe(
        nullptr, [&](bool validate, bool disconnect) { answers.emplace_back(validate, disconnect); });
    below->Open(false, true, false);
    front->Open(true, true, false);
    EXPECT_EQ(Alpha(*below), 0.0f) << "a paused pop-up hides its group";
    front->OnYesClicked();
    // Answering the front pop-up resumes the one below, which shows its group again.
    EXPECT_EQ(Alpha(*below), 1.0f);
    front->Open(true, true, false);
    front->OnNoClicked();
    EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));
}

TEST_F(StandardPopUpTest, BackRunsTheCancelOfAOneButtonDialogOnlyWhileItRuns) {
    const Engine::Ref<OneButtonPopup> dialog = Make<OneButtonPopup>("Dialog");
    int cancels = 0;
    int presses = 0;
    dialog->OnCancel.Subscribe(nullptr, [&] { ++cancels; });
    dialog->OnButtonPressedEvent.Subscribe(nullptr, [&](OneButtonPopup&) { ++presses; });
    backPressed = true;
    // Back is held, but the dialog is not yet on the stack, so nothing may be cancelled.
    Step();
    EXPECT_EQ(cancels, 0);
    manager->AddLayer(dialog.Get(), true);
    // One update with Back still held runs the cancel exactly once.
    Step();
    EXPECT_EQ(cancels, 1);
    // The button has an event of its own, separate from the cancel.
    dialog->OnButtonPressed();
    EXPECT_EQ(presses, 1);
}

TEST_F(StandardPopUpTest, APagedPopUpPreparesItsPagesAtTheFrontAndLetsThePageHideWhenItStops) {
    const Engine::Ref<PagedNotice> notice = Make<PagedNotice>("Notice");
    std::vector<Engine::Ref<NoticePageState>> pages;
    // The creation order fixes the indexes used below: pages[0] is Intro and pages[1] is Details.
    for (const NoticePage key : {NoticePage::Intro, NoticePage::Details}) {
        pages.push_back(Engine::GameObject::Create("Page")->AddComponent<NoticePageState>());
        notice->Pages.elements.push_back({key, pages.back()});
    }
    // The pages must be listed before this call, because it picks the first one as current, ties
    // it to the notice and starts it.
    manager->AddLayer(notice.Get(), true);
    EXPECT_EQ(notice->CurrentPage, pages[0]);
    EXPECT_EQ(pages[0]->Screen().Get(), notice.Get());
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Started);
    EXPECT_FALSE(notice->ControlInputs);

    // The old page finishes at once, but the new one starts only after a delay. It has not started
    // after 0.1 seconds and has after 0.3.
    notice->OnChangeState(NoticePage::Details);
    EXPECT_EQ(pages[0]->CurrentState(), PageState::Finished);
    Wait(0.1);
    EXPECT_EQ(pages[1]->CurrentState(), PageState::None) << "a pop-up waits 0.2 seconds more than a screen";
    Wait(0.2);
    EXPECT_EQ(pages[1]->CurrentState(), PageState::Started);

    // Taking the notice off the stack also finishes the page that is showing.
    manager->RemoveLayer(notice.Get(), false);
    EXPECT_EQ(pages[1]->CurrentState(), PageState::Finished);
}

}  // namespace
}  // namespace Quorvel
