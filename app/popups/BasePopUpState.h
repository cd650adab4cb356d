#pragma once

#include <memory>
#include <string>

#include "app/popups/PopUpRenderer.h"
#include "app/states/ProjectAppState.h"

namespace QBGame {

/// The base of every pop-up: a screen state from "Common/PopUps/" on the important sorting layer, with no back-stack
/// entry. Entering loads its UI object (a variant for one showing, when one was named), binds a `PopUpRenderer` to
/// it and plays "MenuFade"; a press on one of its buttons reaches `OnPopUpButton`. Main thread only.
class BasePopUpState : public ProjectAppState {
public:
    explicit BasePopUpState(ZADidaz::ReferenceKey reference);

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;
    bool IsPopUpState() const override { return true; }

    virtual void OnPopUpButton(EPopUpButton button) = 0;

    PopUpRenderer* Renderer() const { return m_PopUpRenderer.get(); }
    const std::string& PopUpName() const { return m_PopUpName; }
    const std::string& VariantPopUpName() const { return m_VariantPopUpName; }

protected:
    void OnPrefabLoaded(const std::string& name) override;
    /// Shows or hides the UI object of the nearest enclosing game application state.
    void ActivateGameStatePrefab(bool isActive);

    std::shared_ptr<PopUpRenderer> m_PopUpRenderer;
    std::string m_PopUpName = "YesNoPopUp";
    std::string m_VariantPopUpName;
};

}  // namespace QBGame
