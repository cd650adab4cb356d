#pragma once

#include "engine/core/log/Log.h"
#include "game/containers/EnumArray.h"
#include "game/screens/pages/GameScreenStateBase.h"
#include "game/screens/pages/PagedState.h"
#include "game/screens/pages/SubScreenState.h"

namespace Quorvel {

/// A game screen made of pages keyed by `TSub`, one shown at a time. It hands its own start, pause, resume, stop and
/// late update to the current page, and changes pages either through a shared transition timeline named by
/// `TTransition` or with the hide and show timelines that the two pages hold for each other. The page to start with
/// is stored content (`CurrentSubScreen`), or chosen at pre-awake call 12. Register each use as a type of its own.
/// Main thread only.
template <class TTransition, class TSub>
class GameScreenState : public PagedState<GameScreenStateBase, TTransition, TSub> {
    using Paged = PagedState<GameScreenStateBase, TTransition, TSub>;

public:
    GameScreenState() : Paged("GameScreenState", 0.0) {}

    static void Describe(Engine::TypeBuilder<GameScreenState>& type) {
        type.Field("SubScreens", &GameScreenState::Pages);
        type.Field("transitions", &GameScreenState::transitions);
        type.Field("Transitions", &GameScreenState::Transitions);
        type.Field("CurrentSubScreen", &GameScreenState::CurrentPage);
        type.Field("CurrentSubScreenState", &GameScreenState::CurrentPageState);
    }

    /// Call 5 initialises every page; call 12 chooses the current page and pre-awakes it.
    void PreAwake(int callCount) override {
        GameScreenStateBase::PreAwake(callCount);
        if (callCount == 5) {
            this->InitPages();
        } else if (callCount == 12) {
            this->ChooseCurrentPage();
        }
    }

    void StartSceneImpl() override {
        // The pages block and release input themselves.
        this->ControlInputs = false;
        GameScreenStateBase::StartSceneImpl();
        if (this->CurrentPage) {
            this->CurrentPage->StartQv();
        }
    }

    void PauseScene() override {
        this->SetEnabled(false);
        this->isPaused = true;
        if (this->CurrentPage) {
            this->CurrentPage->PauseQv();
        }
    }

    void ResumeScene() override {
        this->SetEnabled(true);
        this->isPaused = false;
        if (!this->CurrentPage) {
            return;
        }
        if (this->CurrentPage->CurrentState() == SubScreenStateBase::State::StartedTuto) {
            this->CurrentPage->StartQv();
        } else {
            this->CurrentPage->ResumeQv();
        }
    }

    void StopScene() override {
        GameScreenStateBase::StopScene();
        if (this->CurrentPage) {
            this->CurrentPage->StopQv(this->Transition.Get(), true);
        }
    }

    void LateUpdateScene() override {
        GameScreenStateBase::LateUpdateScene();
        if (this->CurrentPage) {
            this->CurrentPage->LateUpdateQv();
        }
    }
};

}  // namespace Quorvel
