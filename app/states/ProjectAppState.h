#pragma once

#include <string>

#include "app/states/GenericAppState.h"

namespace QBGame {

/// The class every concrete screen, pop-up and flow state of the app derives from. Main thread only.
class ProjectAppState : public GenericAppState {
public:
    using GenericAppState::GenericAppState;

    virtual void OnTouch(const std::string& /*colliderName*/, int /*phase*/) {}

    /// The error pop-up with this text.
    static void PopUpError(const std::string& text);
    /// The information pop-up with this text and only its close button.
    static void PopUpInfo(const std::string& text);
};

}  // namespace QBGame
