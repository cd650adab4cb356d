/*
 * Runs a strip of three pages over the state below. Enter shows the prefab first, because the
 * layout looks its controls up there by name, then inspects the state below to settle what closing
 * will do. Buttons and swipes both end in NextPage or PreviousPage, which move the strip by one
 * width and refresh the buttons and dots. Close carries out the decision made in Enter: back and
 * on to the follow-up, a plain back, or a closing animation and then a new state.
 */
#include "app/tutorials/BaseTutorialState.h"

#include <cmath>

#include "app/backstack/RegisteredState.h"
#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "app/toolkit/tweens/UI_TutoAnimator.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/time/Time.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "framework/input/Uninput.h"
#include "framework/scene/Finder.h"

namespace QBGame {

BaseTutorialState::BaseTutorialState(EAppState reference, EAppState followUp)
    : MenuState(reference), m_FollowUp(followUp) {}

void BaseTutorialState::Enter() {
    ShowPrefab();
    MenuState::Enter();
    LayOutPages();
    ZADidaz::Uninput::OnTouchCountChanged().Subscribe(this, &BaseTutorialState::OnTouchCountChanged);
    if (m_StateRegistration) {
        m_StateRegistration->OverPreviousState = true;
    }
    DecideClosing();
}

void BaseTutorialState::Exit() {
    MenuState::Exit();
    HidePrefab();
    // Pairs with the subscription in Enter, so that touches stop turning pages once the tutorial
    // has been left.
    ZADidaz::Uninput::OnTouchCountChanged().UnsubscribeAll(this);
}

void BaseTutorialState::LayOutPages() {
    m_ActivePage = 0;
    Engine::GameObject* ui = m_GuiPrefab.Get();
    if (const Engine::Ref<Engine::Transform> safeArea = ZADidaz::Finder::FindTransform(ui, "SafeArea")) {
        if (const Engine::RectTransform* rect = Engine::RectTransform::Of(safeArea.Get())) {
            m_ScreenWidth = rect->Size().x;
        }
    }
    m_Pages = ZADidaz::Finder::FindTransform(ui, "Pages");
    if (m_Pages) {
        Engine::RectTransform* strip = Engine::RectTransform::Of(m_Pages.Get());
        if (strip == nullptr) {
            return;
        }
        const Engine::Vector2 size = strip->SizeDelta();
        // Size minus SizeDelta is the part of the size that the anchors contribute. Taking it off
        // the wanted total gives the delta to set: for a width of 400 and 400 from the anchors,
        // 400 * 3 - 400 = 800.
        const Engine::Vector2 parentSize = strip->Size() - size;
        strip->SetSizeDelta({m_ScreenWidth * c_PagesCount - parentSize.x, size.y});
        // Integer division: (3 - 1) / 2 = 1, so the strip starts one width to the right. Turning
        // forward twice takes it from +1 width through 0 to -1.
        strip->SetAnchoredPosition({m_ScreenWidth * static_cast<float>((c_PagesCount - 1) / 2), 0.0f});
        int laidOut = 0;
        for (int i = 0; i < m_Pages->ChildCount(); ++i) {
            Engine::RectTransform* page = Engine::RectTransform::Of(m_Pages->GetChild(i));
            if (page == nullptr) {
                continue;
            }
            page->SetSizeDelta({m_ScreenWidth - (page->Size().x - page->SizeDelta().x), page->SizeDelta().y});
            // Placed by laidOut rather than i, so a child without a RectTransform leaves no gap in
            // the row.
            page->SetAnchoredPosition({m_ScreenWidth * static_cast<float>(laidOut), 0.0f});
            ++laidOut;
        }
    }
    ZADidaz::Finder::FindComponent(m_PagesAnimator, ui, "Pages");
    m_PageIndex = ZADidaz::Finder::FindTransform(ui, "PageIndex");
    if (!m_PageIndex) {
        Engine::Log::Error("PageIndex is missing");
    }
    ZADidaz::Finder::FindSceneObject(m_NextPageButton, ui, "NextPageButton");
    ZADidaz::Finder::FindSceneObject(m_CloseButton, ui, "CloseButton");
    // Optional: a layout may offer no way back but the swipe.
    ZADidaz::Finder::FindSceneObject(m_PreviousPageButton, ui, "PreviousPageButton", std::nullopt, false);
    RefreshButtons();
    // The previous page equals the active one here, so the first dot gets Play(false) and no dot
    // gets Play(true).
    RefreshIndicator(0);
}

void BaseTutorialState::DecideClosing() {
    // Cleared before the early return, so that a decision from an earlier visit cannot survive;
    // with nothing below, Close does a plain Back.
    m_SetCodeScreenOnClose = false;
    m_ReturnsToHome = false;
    m_NextStateReference.reset();
    FSMState* below = Fsm() != nullptr ? Fsm()->GetStackState(1) : nullptr;
    if (below == nullptr) {
        return;
    }
    const std::optional<EAppState> opener = ZADidaz::KeyAs<EAppState>(below->Reference());
    m_ReturnsToHome = opener == EAppState::Home;
    // Both openers lead on to m_FollowUp after closing, but only Home also sends the Back buttons
    // through BackToHome.
    if (opener == EAppState::Home || opener == EAppState::SettingsScreen) {
        m_SetCodeScreenOnClose = true;
    } else if (opener == EAppState::IssueTutorial) {
        if (auto* topic = dynamic_cast<GenericAppState*>(below)) {
            // The topic is closed while this tutorial covers it, so Close cannot return to it and
            // uses the key stored below instead.
            topic->CloseImmediate(nullptr);
        }
        m_NextStateReference = AppStateKey(EAppState::Tutorial);
    }
}

void BaseTutorialState::NextPage() {
    // A turn is refused while the strip moves, because Play starts from the current position. With
    // a width of 400, a second turn begun a quarter of the way would end 500 from the first start
    // instead of 800.
    if (m_ActivePage + 1 == c_PagesCount || !m_Pages || !m_PagesAnimator || m_PagesAnimator->IsAnimationPlaying()) {
        return;
    }
    m_ActivePage += 1;
    m_PagesAnimator->Play(-m_ScreenWidth, 0.0f);
    RefreshButtons();
    // m_ActivePage has already moved on, so the page just left is one less.
    RefreshIndicator(m_ActivePage - 1);
}

void BaseTutorialState::PreviousPage() {
    if (m_ActivePage == 0 || !m_Pages || !m_PagesAnimator || m_PagesAnimator->IsAnimationPlaying()) {
        return;
    }
    m_ActivePage -= 1;
    m_PagesAnimator->Play(m_ScreenWidth, 0.0f);
    RefreshButtons();
    RefreshIndicator(m_ActivePage + 1);
}

void BaseTutorialState::RefreshButtons() {
    const bool lastPage = m_ActivePage == c_PagesCount - 1;
    if (m_NextPageButton) {
        m_NextPageButton->SetActive(!lastPage);
    }
    if (m_CloseButton) {
        m_CloseButton->SetActive(lastPage);
    }
    // On the first page it would do nothing.
    if (m_PreviousPageButton) {
        m_PreviousPageButton->SetActive(m_ActivePage > 0);
    }
}

void BaseTutorialState::RefreshIndicator(int previousPage) {
    if (!m_PageIndex) {
        return;
    }
    const std::vector<Engine::Ref<UI_CommonAnimator>> dots =
        m_PageIndex->GetGameObject()->GetComponentsInChildren<UI_CommonAnimator>(true);
    // Dots belong to pages by their order among the children: the dot at index i stands for page
    // i. Dots that are neither active nor just left are not touched.
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        if (i == m_ActivePage) {
            dots[i]->Play(false);
        } else if (i == previousPage) {
            dots[i]->Play(true);
        }
    }
}

// Only a touch that goes from no finger to one and back to none can turn a page. A second finger
// clears m_ValidTouch, so lifting two fingers one after the other does nothing.
void BaseTutorialState::OnTouchCountChanged(int from, int to) {
    if (from == 0 && to == 1) {
        m_ValidTouch = true;
        m_StoredTouchTime = Engine::Time::Now();
        return;
    }
    if (from == 1 && to == 0 && m_ValidTouch) {
        const ZADidaz::STouch& touch = ZADidaz::Uninput::Touches()[0];
        const Engine::Vector2 moved = touch.Position - touch.BeganPosition;
        if (std::abs(moved.y) > std::abs(moved.x)) {
            return;
        }
        const Engine::Vector2Int screen = Engine::Device::Profile().ScreenSize;
        const float relativeX = touch.RelativePosition.x - touch.RelativeBeganPosition.x;
        // The threshold follows the screen's shape: 1000 by 2000 gives 0.1 * 2000 / 1000 = 0.2,
        // while 2000 by 1000 gives 0.05.
        const float threshold =
            c_MinRelativeSlideDistance * static_cast<float>(screen.y) / static_cast<float>(screen.x);
        if (Engine::Time::Now() - m_StoredTouchTime < 1.0f && std::abs(relativeX) > threshold) {
            // A swipe to the left turns forward, the same way the strip moves in NextPage.
            if (relativeX < 0.0f) {
                NextPage();
            } else {
                PreviousPage();
            }
        }
        m_ValidTouch = false;
        return;
    }
    m_ValidTouch = false;
    Engine::Log::Info("Invalid");
}

bool BaseTutorialState::OnUIButton(Engine::Button& button) {
    // Both Back branches come before the base class gets the button; otherwise it could take the
    // press and they would not run.
    const std::string& name = button.GetGameObject()->Name();
    // Opened from the problem topic, which closed as this opened, going back has nothing to return to: it takes the
    // road of the closing, to the hub.
    if (m_NextStateReference && name.find("Back") != std::string::npos) {
        Close();
        return true;
    }
    if (m_ReturnsToHome && name.find("Back") != std::string::npos) {
        BackToHome();
        return true;
    }
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    // Names are matched by part, so "NextPageButton" counts as "NextPage".
    if (name.find("NextPage") != std::string::npos) {
        NextPage();
        return true;
    }
    if (name.find("PreviousPage") != std::string::npos) {
        PreviousPage();
        return true;
    }
    if (name.find("Close") != std::string::npos) {
        Close();
        return true;
    }
    return false;
}

void BaseTutorialState::BackToHome() {
    // Home played its entry backwards when it opened this tutorial, directly or through the automatic connection:
    // uncovered, it is refreshed as the code screen refreshes it.
    Back([this] {
        // Home is looked up once the way back is done, not when the button is pressed, since it
        // may be missing or over by then.
        FSMState* home = Fsm() != nullptr ? Fsm()->GetState(Key(EAppState::Home)) : nullptr;
        if (home != nullptr && !home->IsOver()) {
            home->ReceiveData(ZADidaz::ReferenceKey("InitHomeScreen"), {});
        }
    });
}

void BaseTutorialState::Close() {
    // The way out is chosen when the "Close" animations end. The follow-up is requested from the
    // callback of Back, so going back comes first.
    PlayLockedAnimations("Close", false, [this] {
        if (m_SetCodeScreenOnClose) {
            Back([this] { RequestState(m_FollowUp); });
        } else if (!m_NextStateReference) {
            Back(nullptr);
        } else {
            // Copied into the callback, so that it does not depend on the member, which the next
            // Enter resets.
            const ZADidaz::ReferenceKey next = *m_NextStateReference;
            CloseWithAnim([this, next] {
                if (Fsm() != nullptr) {
                    Fsm()->SetState(next);
                }
            });
        }
    });
}

}  // namespace QBGame
