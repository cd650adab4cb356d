#pragma once

#include "app/menus/MenuState.h"

namespace QBGame {

/// The store: each button opens, in the browser, the console game's page of one platform, taken from the region's
/// row of the edition's links sheet. It sells nothing itself. Main thread only.
class StoreState : public MenuState {
public:
    StoreState();

    void Enter() override;
    void Exit() override;
    bool OnUIButton(Engine::Button& button) override;

    /// The address that a button of that name opens in this edition; none for another name.
    std::optional<std::string> LinkFor(const std::string& buttonName) const;
};

}  // namespace QBGame
