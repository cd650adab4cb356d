#pragma once

#include "app/popups/QBPopUp.h"

namespace QBGame {

/// The game-over pop-up at the end of a level: retry and back to the menu. Without a registered instance its call
/// runs the first action given. Main thread only.
class LosePopUp : public QBPopUp {
public:
    LosePopUp();

    static void PopUp(Action onRetry, Action onHome);
    static LosePopUp* Instance(Engine::Edition edition = Engine::CreationEdition());

    void Initialize() override;
    void Shutdown() override;
    void Enter() override;
};

}  // namespace QBGame
