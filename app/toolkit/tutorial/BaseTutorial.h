#pragma once

#include <functional>
#include <string>

#include "framework/object/QBBehaviour.h"

namespace QBGame::UI::Tutorial {

/// Base of the tutorial overlays of the game template: an overlay made under the level's game canvas that pops in,
/// shows something and pops out, then runs its "done" action once. Main thread only.
class BaseTutorial : public ZADidaz::QBBehaviour {
public:
    using Done = std::function<void()>;

    /// Makes the overlay "Tutorial/<name>" under the game canvas, with its own sorting at the tutorial layer. Null,
    /// with an error, without a game canvas.
    static Engine::Ref<BaseTutorial> InstantiateTutorial(const std::string& name,
                                                         const char* canvasName = "TutorialInGameText.GameCanvas");

    /// Pops the overlay out, then runs the done action, once; destroys nothing itself.
    virtual void StopAndDestroy();

    void SetOnDone(Done done) { m_OnDone = std::move(done); }
    /// Runs `done` after the present action.
    void AddOnDone(Done done);

protected:
    /// Runs the done action once and empties it.
    void CallOnDone();

    Done m_OnDone;
};

}  // namespace QBGame::UI::Tutorial
