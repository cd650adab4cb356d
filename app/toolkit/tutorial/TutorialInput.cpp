/*
 * Demonstrates drags, free drags and clicks by moving a hand over the game canvas. The static
 * forms make a guide and pass it a wrapped action that destroys the overlay; the internal steps
 * place the hand and call Open, which pops the guide in and then starts the gesture's coroutine.
 * Positions travel as screen points and become world positions only when the hand is placed. The
 * coroutines await shared steps and check after them that the guide still exists, since it can be
 * destroyed between two frames.
 */
#include "app/toolkit/tutorial/TutorialInput.h"

#include <algorithm>
#include <cmath>

#include "app/toolkit/animation/AnimActivator.h"
#include "app/toolkit/tutorial/TutorialHand.h"
#include "app/toolkit/tutorial/TutorialHandTrail.h"
#include "app/toolkit/tutorial/TutorialPoints.h"
#include "engine/core/device/Device.h"
#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/checks/Validity.h"
#include "framework/routines/CoroutineManager.h"

namespace QBGame::UI::Tutorial {
namespace {

const Engine::Registered<TutorialInput> c_TutorialInputType;

constexpr float c_TwoPi = 6.28318531f;

using Points = std::shared_ptr<std::vector<Engine::Vector3>>;

// Eases from 0 to 1 with no speed at either end: 0.25 gives about 0.156 and 0.5 gives 0.5. Callers
// clamp t first, as the curve turns back outside that range.
float Smooth(float t) {
    return 3 * t * t - 2 * t * t * t;
}

/// The caller's done, run after the overlay is gone.
BaseTutorial::Done DestroyThen(Engine::GameObject* overlay, BaseTutorial::Done done) {
    // The object is held by reference handle and not through the guide, because this action is
    // what destroys the guide.
    return [overlay = Engine::Ref<Engine::GameObject>(overlay), done = std::move(done)] {
        Engine::Destroy(overlay.Get());
        if (done) {
            done();
        }
    };
}

/// Makes a guide and starts a gesture on it, or calls `done` at once.
template <class Start>
Engine::Ref<TutorialInput> MakeAndStart(BaseTutorial::Done done, Start start) {
    const Engine::Ref<TutorialInput> guide = TutorialInput::InstantiateTutorialInput();
    if (!guide) {
        // Without a guide nothing could run the action later, so it runs here and the caller's
        // flow continues.
        if (done) {
            done();
        }
        return nullptr;
    }
    // `start` is called before this function returns; the callers' lambdas rely on that, as they
    // capture their parameters by reference.
    start(*guide, DestroyThen(guide->GetGameObject(), std::move(done)));
    return guide;
}

}  // namespace

void TutorialInput::Describe(Engine::TypeBuilder<TutorialInput>& type) {
    type.Method("StopAndDestroy", &TutorialInput::StopAndDestroy);
}

Engine::Ref<TutorialInput> TutorialInput::InstantiateTutorialInput() {
    const Engine::Ref<BaseTutorial> overlay = InstantiateTutorial("InputTutorial", "TutorialInput.GameCanvas");
    return overlay.As<TutorialInput>();
}

void TutorialInput::Awake() {
    BaseTutorial::Awake();
    m_Hand = GetGameObject()->GetComponentInChildren<TutorialHand>(false);
    ZADidaz::EngineExtensions::IsValid(m_Hand, "TutorialInput.TutorialHand", true, this);
    m_HandTrail = GetGameObject()->GetComponentInChildren<TutorialHandTrail>(true);
    // Off until a drag begins. The lookup comes first, as SetTrail works through m_HandTrail.
    if (ZADidaz::EngineExtensions::IsValid(m_HandTrail, "TutorialInput.TutorialHandTrail", true, this)) {
        m_HandTrail->GetGameObject()->SetActive(false);
    }
}

// Turns a gesture's size into screen units. A canvas factor of 2 doubles the width of the figure;
// without a canvas the factor counts as 1.
float TutorialInput::XScaling() const {
    const Engine::Canvas* canvas = GameCanvas();
    return (canvas ? canvas->ScaleFactor() : 1.0f) * c_XScaling;
}

float TutorialInput::YScaling() const {
    const Engine::Canvas* canvas = GameCanvas();
    return (canvas ? canvas->ScaleFactor() : 1.0f) * c_YScaling;
}

// Wraps `this` and the transform in Refs, which test false once their object is destroyed.
bool TutorialInput::IsDestroyed() const {
    const Engine::Ref<const TutorialInput> self = this;
    return !self || !Engine::Ref<Engine::Transform>(GetTransform());
}

// Takes a screen point. Without a hand it does nothing, so gestures can run on with their timing
// unchanged.
void TutorialInput::PlaceHand(Engine::Vector3 screen) {
    if (m_Hand) {
        m_Hand->GetTransform()->SetPosition(ScreenToWorld(screen));
    }
}

// Switching on goes through the trail's OnEnable, which clears it, so no streak is drawn from the
// place of the last drag.
void TutorialInput::SetTrail(bool on) {
    if (m_HandTrail) {
        m_HandTrail->GetGameObject()->SetActive(on);
    }
}

// The action is kept twice. The copy given to the gesture runs when the gesture ends by itself;
// the one in m_OnDone runs when StopAndDestroy closes the guide, which is how a looping gesture
// ends.
void TutorialInput::Open(Done done, std::function<Engine::Routine(Done)> gesture) {
    m_OnDone = std::move(done);
    const Engine::Ref<TutorialInput> self = this;
    AnimActivator::PlayAnimations(GetGameObject(), "Pop", false, [self, gesture = std::move(gesture)] {
        // The pop-in takes time, and the guide may be gone when it ends. The gesture lambdas
        // capture a plain `this` and depend on this check.
        if (!self || self->IsDestroyed()) {
            return;
        }
        self->m_Routine = ZADidaz::CoroutineManager::StartCoroutine(gesture(self->m_OnDone), {}, self.Get());
    });
}

// The static forms.

Engine::Ref<TutorialInput> TutorialInput::PlayDragAnimDir(Engine::Vector3 dir, float durationForEachTarget,
                                                          ELoopMode loop, Done done) {
    return PlayDragAnimDir(dir, ScreenCenter(), durationForEachTarget, loop, std::move(done));
}

Engine::Ref<TutorialInput> TutorialInput::PlayDragAnimDir(Engine::Vector3 dir, Engine::Vector3 center,
                                                          float durationForEachTarget, ELoopMode loop, Done done) {
    const Engine::Vector2Int screen = Engine::Device::Profile().ScreenSize;
    // Each half of the path is 30% of the shorter side. On a 1080 x 1920 screen a is 324, so
    // direction (1, 0, 0) around x = 540 runs from 216 to 864. `dir` is not normalised: a length
    // of 2 doubles the path.
    const float a = 0.3f * static_cast<float>(std::min(screen.x, screen.y));
    return PlayDragAnim(center - dir * a, center + dir * a, durationForEachTarget, loop, std::move(done));
}

Engine::Ref<TutorialInput> TutorialInput::PlayDragAnim(Engine::Vector3 origin, Engine::Vector3 target,
                                                       float durationForEachTarget, ELoopMode loop, Done done) {
    return PlayDragAnim(std::make_shared<std::vector<Engine::Vector3>>(std::vector{origin, target}),
                        durationForEachTarget, loop, std::move(done));
}

// `targets` must not be null. The list is shared, not copied, and ELoopMode::PingPong reverses it
// in place, so a caller that keeps the pointer sees the order change.
Engine::Ref<TutorialInput> TutorialInput::PlayDragAnim(Points targets, float durationBetweenTarget, ELoopMode loop,
                                                       Done done) {
    return MakeAndStart(std::move(done), [&](TutorialInput& guide, Done wrapped) {
        guide.PlayDragAnimInternal(durationBetweenTarget, targets, loop, std::move(wrapped));
    });
}

Engine::Ref<TutorialInput> TutorialInput::PlayFreeDragAnim(float magnitude, float cycleDuration, ELoopMode loop,
                                                           Done loopDone, Done done) {
    return PlayFreeDragAnim(ScreenCenter(), magnitude, cycleDuration, loop, std::move(loopDone), std::move(done));
}

Engine::Ref<TutorialInput> TutorialInput::PlayFreeDragAnim(Engine::Vector3 origin, float magnitude, float cycleDuration,
                                                           ELoopMode loop, Done loopDone, Done done) {
    return MakeAndStart(std::move(done), [&](TutorialInput& guide, Done wrapped) {
        guide.PlayFreeDragAnimInternal(origin, magnitude, cycleDuration, loop, std::move(loopDone), std::move(wrapped));
    });
}

Engine::Ref<TutorialInput> TutorialInput::PlayClickAnim(int clickNumber, float clickDuration, ELoopMode loop,
                                                        Done clickDone, Done done) {
    return PlayClickAnim(ScreenCenter(), clickNumber, clickDuration, loop, std::move(clickDone), std::move(done));
}

Engine::Ref<TutorialInput> TutorialInput::PlayClickAnim(Engine::Vector3 origin, int clickNumber, float clickDuration,
                                                        ELoopMode loop, Done clickDone, Done done) {
    return MakeAndStart(std::move(done), [&](TutorialInput& guide, Done wrapped) {
        guide.PlayClickAnimInternal(origin, clickNumber, clickDuration, loop, std::move(clickDone), std::move(wrapped));
    });
}

// The instance steps.

void TutorialInput::PlayFreeDragAnim(float magnitude, float cycleDuration, Done loopDone, Done done) {
    // Form for a guide that is already part of another overlay: it loops around its own position
    // and never reaches `done` by itself, only through StopAndDestroy.
    if (IsDestroyed()) {
        return;
    }
    PlayFreeDragAnimInternal(WorldToScreen(GetTransform()->Position()), magnitude, cycleDuration, ELoopMode::Loop,
                             std::move(loopDone), std::move(done));
}

void TutorialInput::PlayDragAnimInternal(float durationBetweenTarget, Points targets, ELoopMode loop, Done done) {
    if (IsDestroyed()) {
        return;
    }
    // Placed before the pop-in, so the hand already appears at the start of the path. An empty
    // list falls back to the zero point.
    PlaceHand(targets->empty() ? Engine::Vector3(0.0f) : targets->front());
    Open(std::move(done), [this, durationBetweenTarget, targets, loop](Done routineDone) {
        return DragRoutine(loop, targets, durationBetweenTarget, std::move(routineDone));
    });
}

void TutorialInput::PlayFreeDragAnimInternal(Engine::Vector3 origin, float magnitude, float cycleDuration,
                                             ELoopMode loop, Done loopDone, Done done) {
    if (IsDestroyed()) {
        return;
    }
    // Depth is dropped because a centre converted from a world position can carry one, and the
    // figure is drawn in screen coordinates.
    origin.z = 0.0f;
    PlaceHand(origin);
    Open(std::move(done), [this, origin, magnitude, cycleDuration, loop, loopDone](Done routineDone) {
        return FreeDragRoutine(origin, magnitude, cycleDuration, loop, loopDone, std::move(routineDone));
    });
}

void TutorialInput::PlayClickAnimInternal(Engine::Vector3 origin, int clickNumber, float clickDuration, ELoopMode loop,
                                          Done clickDone, Done done) {
    if (IsDestroyed()) {
        return;
    }
    PlaceHand(origin);
    Open(std::move(done), [this, origin, clickNumber, clickDuration, loop, clickDone](Done routineDone) {
        return ClickRoutine(origin, clickNumber, clickDuration, loop, clickDone, std::move(routineDone));
    });
}

void TutorialInput::StopAndDestroy() {
    if (IsDestroyed()) {
        return;
    }
    // Starts the pop-out, at whose end the action in m_OnDone runs. The steps below end the
    // gesture meanwhile, so the hand stands still while the guide closes and the routine does not
    // get to its own copy of the action.
    BaseTutorial::StopAndDestroy();
    if (m_HandTrail) {
        m_HandTrail->Clear();
    }
    SetTrail(false);
    ZADidaz::CoroutineManager::StopCoroutine(m_Routine);
    m_Routine.Stop();
    m_Routine = {};
}

// The gestures.

// `self` comes from the caller: this guide may be gone by the time the step begins.
Engine::Routine TutorialInput::Press(Engine::Ref<TutorialInput> self, bool release) {
    if (!self) {
        co_return;
    }
    if (m_Hand) {
        // Awaited inside the gesture rather than started through the hand's Play methods, so the
        // gesture goes on only once the press is complete.
        co_await m_Hand->ClickAnim(TutorialHand::c_PressDuration, release);
    } else {
        // A guide without a hand still keeps the gesture's time.
        co_await Engine::Seconds(TutorialHand::c_PressDuration);
    }
}

Engine::Routine TutorialInput::DragRoutine(ELoopMode loop, Points targets, float duration, Done done) {
    // Held in the routine, which may outlive the guide by a step.
    const Engine::Ref<TutorialInput> self = this;
    if (!self) {
        co_return;
    }
    // Copied before any reversal, so it stays the first point that was given.
    const Engine::Vector3 first = targets->empty() ? Engine::Vector3(0.0f) : targets->front();
    PlaceHand(first);
    while (true) {
        co_await Press(self, false);
        if (!self) {
            co_return;
        }
        SetTrail(true);
        // Written as i + 1 < size because size - 1 would wrap around for an empty list. Three
        // targets give two segments of `duration` each; one target gives a press and a release
        // with no movement between.
        for (size_t i = 0; i + 1 < targets->size(); ++i) {
            if (!self) {
                co_return;
            }
            co_await DragSegment(self, (*targets)[i], (*targets)[i + 1], duration);
        }
        if (!self) {
            co_return;
        }
        SetTrail(false);
        co_await Press(self, true);
        if (!self) {
            co_return;
        }
        if (loop == ELoopMode::Loop) {
            // The hand jumps back while released, so the return does not look like part of the
            // drag.
            PlaceHand(first);
        } else if (loop == ELoopMode::PingPong) {
            // The hand already rests on the old last point, which is now the first: A, B, C
            // becomes C, B, A and needs no jump.
            std::reverse(targets->begin(), targets->end());
        } else {
            // Only a gesture without a loop gets here. `done` may destroy the guide, so the
            // routine ends right after it.
            if (done) {
                done();
            }
            co_return;
        }
    }
}

// `self` comes from the caller: this guide may be gone by the time the step begins.
Engine::Routine TutorialInput::DragSegment(Engine::Ref<TutorialInput> self, Engine::Vector3 origin,
                                           Engine::Vector3 target, float duration) {
    float time = 0.0f;
    while (time < duration && self) {
        time += Engine::Time::Delta();
        // The clamp makes the last frame land exactly on the target even when the frame overshoots
        // the duration. A duration of 0 skips the loop and leaves the hand where it was.
        const float s = Smooth(std::clamp(time / duration, 0.0f, 1.0f));
        // Both ends are converted again each frame, so that the path follows the canvas's camera.
        const Engine::Vector3 from = ScreenToWorld(origin);
        const Engine::Vector3 to = ScreenToWorld(target);
        if (m_Hand) {
            m_Hand->GetTransform()->SetPosition(from + (to - from) * s);
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine TutorialInput::FreeDragRoutine(Engine::Vector3 origin, float magnitude, float cycleDuration,
                                               ELoopMode loop, Done loopDone, Done done) {
    // Held in the routine, which may outlive the guide by a step.
    const Engine::Ref<TutorialInput> self = this;
    if (!self) {
        co_return;
    }
    // The two centres lie one scaled radius to either side of the origin, so the circles touch
    // there. With origin x = 500 and a scaled radius of 100 they are at 400 and 600, and `first`
    // is 500, the origin itself.
    const Engine::Vector3 left = origin + Engine::Vector3(-1, 0, 0) * magnitude * XScaling();
    const Engine::Vector3 right = origin + Engine::Vector3(1, 0, 0) * magnitude * XScaling();
    const Engine::Vector3 first = left + Engine::Vector3(magnitude * XScaling(), 0.0f, 0.0f);
    PlaceHand(first);
    bool reverse = false;
    while (true) {
        if (!self) {
            co_return;
        }
        co_await Press(self, false);
        if (!self) {
            co_return;
        }
        SetTrail(false);
        co_await LoopAround(self, left, magnitude, cycleDuration, reverse, 0.0f);
        if (!self) {
            co_return;
        }
        // The second circle starts half a turn on, at its leftmost point, where the first one
        // ended. Turning the other way keeps the hand moving in the same vertical direction
        // through the crossing, which makes a figure-eight.
        co_await LoopAround(self, right, magnitude, cycleDuration, !reverse, 0.5f);
        if (!self) {
            co_return;
        }
        SetTrail(false);
        co_await Press(self, true);
        if (!self) {
            co_return;
        }
        if (loop == ELoopMode::Loop) {
            PlaceHand(first);
        } else if (loop == ELoopMode::PingPong) {
            // The next figure is traced the opposite way round; it needs no new placing, as every
            // figure starts and ends at the crossing.
            reverse = !reverse;
        }
        // Runs after every figure, in all loop modes, and before `done` when there is no loop.
        if (loopDone) {
            loopDone();
        }
        if (loop == ELoopMode::None) {
            if (done) {
                done();
            }
            co_return;
        }
    }
}

// `self` comes from the caller: this guide may be gone by the time the step begins.
Engine::Routine TutorialInput::LoopAround(Engine::Ref<TutorialInput> self, Engine::Vector3 center, float radius,
                                          float duration, bool reverse, float offset) {
    float time = 0.0f;
    while (time < duration && self) {
        time += Engine::Time::Delta();
        // Forwards u grows from 0 to 1, reversed it falls from 1 to 0. With offset 0.5 and reverse
        // the angle goes from three half-turns down to one, so it starts and ends at the leftmost
        // point.
        const float u = reverse ? 1.0f - time / duration : time / duration;
        const float angle = c_TwoPi * (offset + u);
        // `radius` is unscaled and gets the scaling here, separately for x and y, so different
        // factors give an ellipse. The caller must scale its centres by XScaling too, or the two
        // loops would not meet.
        PlaceHand(center +
                  Engine::Vector3(std::cos(angle) * radius * XScaling(), std::sin(angle) * radius * YScaling(), 0.0f));
        co_await Engine::NextFrame();
    }
}

Engine::Routine TutorialInput::ClickRoutine(Engine::Vector3 origin, int clickNumber, float clickDuration,
                                            ELoopMode loop, Done clickDone, Done done) {
    // Held in the routine, which may outlive the guide by a step.
    const Engine::Ref<TutorialInput> self = this;
    if (!self) {
        co_return;
    }
    PlaceHand(origin);
    while (true) {
        if (!self) {
            co_return;
        }
        co_await Press(self, false);
        // Adds the further taps: a clickNumber of 3 gives down, up, down, up, down, with the hand
        // left pressed. Values of 1 or less give a single press.
        for (int click = 1; click < clickNumber && self; ++click) {
            co_await Press(self, true);
            co_await Press(self, false);
        }
        if (!self) {
            co_return;
        }
        // Runs once per round, after the last press, not once per tap.
        if (clickDone) {
            clickDone();
        }
        AnimActivator::PlayAnimations(GetGameObject(), "Click");
        // The hand stays down for clickDuration before its release. With three clicks a round
        // lasts five presses of 0.25 s, this wait and a last 0.25 s.
        co_await Engine::Seconds(clickDuration);
        co_await Press(self, true);
        if (!self) {
            co_return;
        }
        // Both other modes simply repeat the round, as a click has no direction to reverse.
        if (loop == ELoopMode::None) {
            if (done) {
                done();
            }
            co_return;
        }
    }
}

}  // namespace QBGame::UI::Tutorial
