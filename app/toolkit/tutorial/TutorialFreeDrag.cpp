/*
 * Combines a text bubble and an input guide, both found among the overlay's children, into one
 * looping hint. DisplayFreeDrag creates and places the overlay and queues the caller's action;
 * Start then begins the animation and appends the overlay's own destruction to the queue. The
 * children get empty done actions, so the end of the hint rests on this object's m_OnDone alone.
 */
#include "app/toolkit/tutorial/TutorialFreeDrag.h"

#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/tutorial/TutorialInGameText.h"
#include "app/toolkit/tutorial/TutorialInput.h"
#include "app/toolkit/tutorial/TutorialPoints.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/checks/Validity.h"

namespace QBGame::UI::Tutorial {
namespace {

const Engine::Registered<TutorialFreeDrag> c_TutorialFreeDragType;

constexpr float c_Magnitude = 100.0f;
constexpr float c_CycleDuration = 1.0f;

}  // namespace

void TutorialFreeDrag::Describe(Engine::TypeBuilder<TutorialFreeDrag>& type) {
    type.Method("StopAndDestroy", &TutorialFreeDrag::StopAndDestroy);
}

Engine::Ref<TutorialFreeDrag> TutorialFreeDrag::DisplayFreeDrag(std::optional<std::string> text, Done done) {
    return DisplayFreeDrag(ScreenCenter(), std::move(text), std::move(done));
}

Engine::Ref<TutorialFreeDrag> TutorialFreeDrag::DisplayFreeDrag(Engine::Vector3 origin, std::optional<std::string> text,
                                                                Done done) {
    const Engine::Vector3 place = ScreenToWorld(origin);
    const Engine::Ref<TutorialFreeDrag> overlay = InstantiateTutorialInGameText();
    if (!overlay) {
        // The action still runs when no overlay can be made, so a flow waiting for it goes on.
        if (done) {
            done();
        }
        return nullptr;
    }
    // Without a text the call is skipped, since the bubble's SetText would turn the missing value
    // into an empty string.
    if (text) {
        overlay->SetText(text);
    }
    overlay->GetTransform()->SetPosition(place);
    // Added, not set, so an action already waiting keeps its place before this one.
    overlay->AddOnDone(std::move(done));
    return overlay;
}

Engine::Ref<TutorialFreeDrag> TutorialFreeDrag::InstantiateTutorialInGameText() {
    return InstantiateTutorial("FreeDragTutorial").As<TutorialFreeDrag>();
}

void TutorialFreeDrag::Awake() {
    BaseTutorial::Awake();
    m_Text = GetGameObject()->GetComponentInChildren<TutorialInGameText>(false);
    ZADidaz::EngineExtensions::IsValid(m_Text, "TutorialFreeDrag.Text", true, this);
    m_Input = GetGameObject()->GetComponentInChildren<TutorialInput>(false);
    ZADidaz::EngineExtensions::IsValid(m_Input, "TutorialFreeDrag.Input", true, this);
    FindComponent(m_InputBackground, "FreeDragImageFront");
}

void TutorialFreeDrag::Start() {
    BaseTutorial::Start();
    const Engine::Ref<Engine::GameObject> object = GetGameObject();
    // Holds the object, not this component. Actions queued earlier, such as the caller's, run
    // before the destruction.
    StartAnim([object] { Engine::Destroy(object.Get()); });
}

void TutorialFreeDrag::StartAnim(Done done) {
    AddOnDone(std::move(done));
    if (m_Text) {
        // A negative duration starts no timer: the bubble stays as long as the overlay does.
        m_Text->Display(-1.0f, {});
    }
    if (m_Input) {
        const Engine::Ref<Engine::GameObject> object = GetGameObject();
        // The guide takes its own position as the centre of the figure, so the overlay must be in
        // place by now.
        m_Input->PlayFreeDragAnim(c_Magnitude, c_CycleDuration,
                                  [object] { AnimActivator::PlayAnimations(object, "Bump"); }, {});
    }
}

std::string TutorialFreeDrag::Text() const {
    return m_Text ? m_Text->Text() : std::string();
}

void TutorialFreeDrag::SetText(const std::optional<std::string>& text) {
    if (m_Text) {
        m_Text->SetText(text);
    }
}

}  // namespace QBGame::UI::Tutorial
