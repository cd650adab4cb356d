/*
 * Runs a text bubble through pop-in, an optional timed stay and pop-out. DisplayTutorialText makes
 * the overlay and wraps the caller's action so that it also destroys the object; Display stores
 * the action and starts the pop-in, whose end starts the timer. The timer closes through
 * CloseAfterTimer, a caller through StopAndDestroy, and both end in CallOnDone. Each display has a
 * number from m_Display, which the delayed callbacks compare to tell whether they are still
 * current.
 */
#include "app/toolkit/tutorial/TutorialInGameText.h"

#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/tutorial/TutorialPoints.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/checks/Validity.h"
#include "framework/timers/QBTimer.h"

namespace QBGame::UI::Tutorial {
namespace {

const Engine::Registered<TutorialInGameText> c_TutorialInGameTextType;

}  // namespace

void TutorialInGameText::Describe(Engine::TypeBuilder<TutorialInGameText>& type) {
    type.Method("StopAndDestroy", &TutorialInGameText::StopAndDestroy);
}

Engine::Ref<TutorialInGameText> TutorialInGameText::DisplayTutorialText(const std::string& text,
                                                                        float visibilityDuration, Done done) {
    return DisplayTutorialText(text, ScreenCenter(), visibilityDuration, std::move(done));
}

Engine::Ref<TutorialInGameText> TutorialInGameText::DisplayTutorialText(const std::string& text, Engine::Vector3 origin,
                                                                        float visibilityDuration, Done done) {
    const Engine::Ref<TutorialInGameText> overlay = InstantiateTutorialInGameText();
    if (!overlay) {
        if (done) {
            done();
        }
        return nullptr;
    }
    // The wrapper keeps its own reference to the object and its own copy of `done`, so it needs
    // nothing from the overlay once that is being destroyed.
    Done wrapped = [object = Engine::Ref<Engine::GameObject>(overlay->GetGameObject()), done = std::move(done)] {
        Engine::Destroy(object.Get());
        if (done) {
            done();
        }
    };
    overlay->DisplayTextInternal(origin, text, visibilityDuration, std::move(wrapped));
    return overlay;
}

Engine::Ref<TutorialInGameText> TutorialInGameText::InstantiateTutorialInGameText() {
    return InstantiateTutorial("InGameTutorialText").As<TutorialInGameText>();
}

void TutorialInGameText::Awake() {
    BaseTutorial::Awake();
    m_Text = GetGameObject()->GetComponentInChildren<Engine::Text>(false);
    ZADidaz::EngineExtensions::IsValid(m_Text, "TutorialInGameText.Text", true, this);
}

std::string TutorialInGameText::Text() const {
    return m_Text ? m_Text->GetText() : std::string();
}

// No value is written as an empty string, so passing none clears the label.
void TutorialInGameText::SetText(const std::optional<std::string>& text) {
    if (m_Text) {
        m_Text->SetText(text.value_or(std::string()));
    }
}

void TutorialInGameText::DisplayTextInternal(Engine::Vector3 origin, const std::string& text, float visibilityDuration,
                                             Done done) {
    GetTransform()->SetPosition(origin);
    if (m_Text) {
        m_Text->SetText(text);
    }
    Display(visibilityDuration, std::move(done));
}

void TutorialInGameText::Display(float visibilityDuration, Done done) {
    m_OnDone = std::move(done);
    // Callbacks carry this number: if display 1 is still popping in when display 2 begins, the
    // first callback compares 1 with 2 and starts no timer.
    const int display = ++m_Display;
    const Engine::Ref<TutorialInGameText> self = this;
    AnimActivator::PlayAnimations(GetGameObject(), "Pop", false, [self, display, visibilityDuration] {
        if (!self || display != self->m_Display || visibilityDuration <= 0.0f) {
            return;
        }
        // Made on first need and reused by later displays, so a bubble that stays open never gets
        // a timer.
        if (!self->m_Timer) {
            self->m_Timer = self->ComponentContainer().AddQBComponent<ZADidaz::QBTimer>();
            self->m_Timer->CallOnEndAtShutdown = false;
        }
        // A timer that is not running would log its stop as a failure.
        if (self->m_Timer->IsActive()) {
            self->m_Timer->StopTimer(false);
        }
        // Set anew for each display, since the reused timer would otherwise still hold the number
        // of an older one.
        self->m_Timer->OnEnd = [self, display] {
            if (self && display == self->m_Display) {
                self->CloseAfterTimer();
            }
        };
        self->m_Timer->StartTimer(visibilityDuration);
    });
}

// Leaves the counter and the timer alone, as it is called from that timer's own end.
void TutorialInGameText::CloseAfterTimer() {
    const Engine::Ref<TutorialInGameText> self = this;
    AnimActivator::PlayAnimations(GetGameObject(), "Pop", true, [self] {
        if (self) {
            self->CallOnDone();
        }
    });
}

// Raising the counter also covers a pop-in still under way: its callback finds a newer number and
// starts no timer.
void TutorialInGameText::StopAndDestroy() {
    // A closing by hand ends the display: its timer must not close it, nor call back, a second time.
    ++m_Display;
    if (m_Timer && m_Timer->IsActive()) {
        m_Timer->StopTimer(false);
    }
    BaseTutorial::StopAndDestroy();
}

}  // namespace QBGame::UI::Tutorial
