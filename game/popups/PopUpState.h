#pragma once

#include "engine/core/log/Log.h"
#include "game/containers/EnumArray.h"
#include "game/popups/PopUpStateBase.h"
#include "game/screens/pages/PagedState.h"
#include "game/screens/pages/SubScreenState.h"

namespace Quorvel {

/// A pop-up made of pages keyed by `TSub`, one shown at a time, as a paged game screen is. The pages are prepared
/// when the stack brings the pop-up to the front; stopping it lets the current page play its hide or transition
/// timeline. A page change waits 0.2 seconds longer than on a screen. Register each use as a type of its own.
/// Main thread only.
template <class TTransition, class TSub>
class PopUpState : public PagedState<PopUpStateBase, TTransition, TSub> {
    using Paged = PagedState<PopUpStateBase, TTransition, TSub>;

public:
    PopUpState() : Paged("PopUpState", c_ExtraWait) {}

    static void Describe(Engine::TypeBuilder<PopUpState>& type) {
        type.Field("SubPopUps", &PopUpState::Pages);
        type.Field("transitions", &PopUpState::transitions);
        type.Field("Transitions", &PopUpState::Transitions);
        type.Field("CurrentSubPopUp", &PopUpState::CurrentPage);
        type.Field("CurrentSubPopUpState", &PopUpState::CurrentPageState);
    }

    void InitQv() override {
        PopUpStateBase::InitQv();
        this->InitPages();
        this->ChooseCurrentPage();
    }

    void StartSceneImpl() override {
        // The pages block and release input themselves.
        this->ControlInputs = false;
        PopUpStateBase::StartSceneImpl();
        if (this->CurrentPage) {
            this->CurrentPage->StartQv();
        }
    }

    void PauseScene() override {
        PopUpStateBase::PauseScene();
        if (this->CurrentPage) {
            this->CurrentPage->PauseQv();
        }
    }

    void ResumeScene() override {
        PopUpStateBase::ResumeScene();
        if (this->CurrentPage) {
            this->CurrentPage->ResumeQv();
        }
    }

    void StopScene() override {
        PopUpStateBase::StopScene();
        if (this->CurrentPage) {
            this->CurrentPage->StopQv(this->Transition.Get(), false);
        }
    }

    void LateUpdateScene() override {
        PopUpStateBase::LateUpdateScene();
        if (this->CurrentPage) {
            this->CurrentPage->LateUpdateQv();
        }
    }

private:
    // A pop-up's page change waits this much longer than a screen's.
    static constexpr double c_ExtraWait = 0.2;
};

}  // namespace Quorvel
