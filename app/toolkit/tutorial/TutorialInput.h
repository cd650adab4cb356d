#pragma once

#include <vector>

#include "app/toolkit/tutorial/BaseTutorial.h"
#include "engine/core/math/Vector.h"

namespace QBGame::UI::Tutorial {

class TutorialHand;
class TutorialHandTrail;

/// Shows a touch gesture with an animated hand: a tap of one or more presses, a drag along screen points, or a free
/// drag along a figure-eight. It never reads the player's touches: it runs once and reports done, or loops until
/// stopped. Points are screen pixels. All timing is game time, so a paused game pauses the guide.
class TutorialInput : public BaseTutorial {
public:
    enum class ELoopMode { None = 0, Loop = 1, PingPong = 2 };

    static constexpr float c_DefaultDurationBetweenTarget = 0.75f;
    static constexpr float c_DefaultClickDuration = 0.5f;
    static constexpr float c_XScaling = 1.25f;
    static constexpr float c_YScaling = 1.0f;

    static void Describe(Engine::TypeBuilder<TutorialInput>& type);

    // Each makes an overlay and starts the gesture; without a game canvas `done` runs at once and none is returned.
    // When the gesture ends, the overlay is destroyed before `done` runs.
    static Engine::Ref<TutorialInput> PlayDragAnimDir(Engine::Vector3 dir, float durationForEachTarget = 0.75f,
                                                      ELoopMode loop = ELoopMode::None, Done done = {});
    static Engine::Ref<TutorialInput> PlayDragAnimDir(Engine::Vector3 dir, Engine::Vector3 center,
                                                      float durationForEachTarget = 0.75f,
                                                      ELoopMode loop = ELoopMode::None, Done done = {});
    static Engine::Ref<TutorialInput> PlayDragAnim(Engine::Vector3 origin, Engine::Vector3 target,
                                                   float durationForEachTarget = 0.75f,
                                                   ELoopMode loop = ELoopMode::None, Done done = {});
    /// PingPong reverses `targets` itself after every cycle.
    static Engine::Ref<TutorialInput> PlayDragAnim(std::shared_ptr<std::vector<Engine::Vector3>> targets,
                                                   float durationBetweenTarget = 0.75f,
                                                   ELoopMode loop = ELoopMode::None, Done done = {});
    static Engine::Ref<TutorialInput> PlayFreeDragAnim(float magnitude = 100.0f, float cycleDuration = 0.75f,
                                                       ELoopMode loop = ELoopMode::Loop, Done loopDone = {},
                                                       Done done = {});
    static Engine::Ref<TutorialInput> PlayFreeDragAnim(Engine::Vector3 origin, float magnitude = 100.0f,
                                                       float cycleDuration = 0.75f, ELoopMode loop = ELoopMode::Loop,
                                                       Done loopDone = {}, Done done = {});
    static Engine::Ref<TutorialInput> PlayClickAnim(int clickNumber = 1, float clickDuration = 0.5f,
                                                    ELoopMode loop = ELoopMode::Loop, Done clickDone = {},
                                                    Done done = {});
    static Engine::Ref<TutorialInput> PlayClickAnim(Engine::Vector3 origin, int clickNumber = 1,
                                                    float clickDuration = 0.5f, ELoopMode loop = ELoopMode::Loop,
                                                    Done clickDone = {}, Done done = {});

    static Engine::Ref<TutorialInput> InstantiateTutorialInput();

    /// A looping figure-eight around the guide's own place, on a guide that exists already.
    void PlayFreeDragAnim(float magnitude, float cycleDuration, Done loopDone, Done done);

    void PlayDragAnimInternal(float durationBetweenTarget, std::shared_ptr<std::vector<Engine::Vector3>> targets,
                              ELoopMode loop, Done done);
    void PlayFreeDragAnimInternal(Engine::Vector3 origin, float magnitude, float cycleDuration, ELoopMode loop,
                                  Done loopDone, Done done);
    void PlayClickAnimInternal(Engine::Vector3 origin, int clickNumber, float clickDuration, ELoopMode loop,
                               Done clickDone, Done done);

    /// Halts the hand, hides the trail, stops the gesture and closes the overlay.
    void StopAndDestroy() override;

    float XScaling() const;
    float YScaling() const;
    bool IsDestroyed() const;
    bool IsGestureRunning() const { return m_Routine.IsRunning(); }

protected:
    void Awake() override;

private:
    void PlaceHand(Engine::Vector3 screen);
    void SetTrail(bool on);
    /// Pops the guide in, then starts the gesture with the done action stored by then.
    void Open(Done done, std::function<Engine::Routine(Done)> gesture);

    Engine::Routine DragRoutine(ELoopMode loop, std::shared_ptr<std::vector<Engine::Vector3>> targets, float duration,
                                Done done);
    Engine::Routine DragSegment(Engine::Ref<TutorialInput> self, Engine::Vector3 origin, Engine::Vector3 target,
                                float duration);
    Engine::Routine FreeDragRoutine(Engine::Vector3 origin, float magnitude, float cycleDuration, ELoopMode loop,
                                    Done loopDone, Done done);
    Engine::Routine LoopAround(Engine::Ref<TutorialInput> self, Engine::Vector3 center, float radius, float duration,
                               bool reverse, float offset);
    Engine::Routine ClickRoutine(Engine::Vector3 origin, int clickNumber, float clickDuration, ELoopMode loop,
                                 Done clickDone, Done done);
    Engine::Routine Press(Engine::Ref<TutorialInput> self, bool release);

    Engine::Ref<TutorialHand> m_Hand;
    Engine::Ref<TutorialHandTrail> m_HandTrail;
    Engine::RoutineHandle m_Routine;
};

}  // namespace QBGame::UI::Tutorial
