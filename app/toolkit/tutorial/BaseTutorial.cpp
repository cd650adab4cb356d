/*
 * Creates tutorial overlays from layouts and keeps the action that ends them. Derived classes call
 * InstantiateTutorial and narrow the result to their own type, then store an action in m_OnDone.
 * StopAndDestroy plays the closing animation and runs that action at its end, so an overlay goes
 * away only if the action destroys it.
 */
#include "app/toolkit/tutorial/BaseTutorial.h"

#include "app/template/bootstrap/EBundle.h"
#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/tutorial/TutorialPoints.h"
#include "app/ui/CanvasUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/assets/AssetLoader.h"
#include "framework/checks/Validity.h"

namespace QBGame::UI::Tutorial {
namespace {

const Engine::Registered<BaseTutorial> c_BaseTutorialType;

}  // namespace

Engine::Ref<BaseTutorial> BaseTutorial::InstantiateTutorial(const std::string& name, const char* canvasName) {
    Engine::Canvas* canvas = GameCanvas();
    if (!ZADidaz::EngineExtensions::IsValid(canvas, canvasName)) {
        return nullptr;
    }
    const Engine::Ref<Engine::GameObject> layout = ZADidaz::AssetLoader::LoadAsset<Engine::GameObject>(
        ZADidaz::ReferenceKey(Const::EBundle::UI), "Tutorial/" + name, false, true, true);
    if (!layout) {
        return nullptr;
    }
    const Engine::Ref<Engine::GameObject> overlay = Engine::Instantiate(layout.Get(), canvas->GetTransform());
    CanvasUtility::SetSortingOrder(overlay, ECanvasSortingLayer::Tutorial, 0);
    return overlay->GetComponent<BaseTutorial>();
}

// Chains by nesting: adding A, B and C runs A, B, C. Empty actions are dropped here because
// calling an empty std::function throws.
void BaseTutorial::AddOnDone(Done done) {
    if (!done) {
        return;
    }
    if (!m_OnDone) {
        m_OnDone = std::move(done);
        return;
    }
    m_OnDone = [first = std::move(m_OnDone), second = std::move(done)] {
        first();
        second();
    };
}

void BaseTutorial::CallOnDone() {
    // Emptied before the call, so an action that gets back here finds nothing to repeat, and one
    // that sets a new action keeps it. The local copy also outlives the overlay if the action
    // destroys it.
    if (const Done done = std::exchange(m_OnDone, {})) {
        done();
    }
}

void BaseTutorial::StopAndDestroy() {
    const Engine::Ref<BaseTutorial> self = this;
    AnimActivator::PlayAnimations(GetGameObject(), "Pop", true, [self] {
        if (self) {
            self->CallOnDone();
        }
    });
}

}  // namespace QBGame::UI::Tutorial
