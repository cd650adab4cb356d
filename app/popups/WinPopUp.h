#pragma once

#include "app/popups/QBPopUp.h"

namespace QBGame {

/// The victory pop-up at the end of a level: next level, retry and back to the menu. Without a registered instance
/// its call runs the first action given, so that the game goes on. The result stars and the collectables
/// display of the game template's level end are not part of the app yet: it shows the layout's own stars. Main thread
/// only.
class WinPopUp : public QBPopUp {
public:
    WinPopUp();

    static void PopUp(Action onNextLevel, Action onRetry, Action onHome);
    static WinPopUp* Instance(Engine::Edition edition = Engine::CreationEdition());

    void Initialize() override;
    void Shutdown() override;
    void Enter() override;
};

}  // namespace QBGame
