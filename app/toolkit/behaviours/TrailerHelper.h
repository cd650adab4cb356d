#pragma once

#include "engine/core/object/Event.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Developer keys for trailer capture: with U held, F hides or shows all UI and M the menus.
class TrailerHelper : public ZADidaz::QBBehaviour {
public:
    using OnHideMenuDelegate = Engine::Event<bool>;

    static void SwitchVisibilityAllUIs();
    static void SwitchVisibilityMenuUI();

    static bool HideMenu();
    static OnHideMenuDelegate& OnHideMenu();

protected:
    void Update() override;
};

}  // namespace QBGame
