/*
 * Routes the desktop's notices into Main's information pop-up, for as long as Show is installed as
 * the engine's notifier.
 */
#include "app/main/DesktopNotice.h"

#include "app/main/Main.h"
#include "engine/platform/Desktop.h"

namespace QBGame::DesktopNotice {

void Show(const std::string& title, const std::string& text) {
    Main::PopUpInfo(text, std::nullopt, title, {}, "DesktopNoticePopUp");
}

void Install() {
    Engine::Desktop::SetNotifier(&Show);
}

void Uninstall() {
    // An empty notifier takes the place of Show.
    Engine::Desktop::SetNotifier({});
}

}  // namespace QBGame::DesktopNotice
