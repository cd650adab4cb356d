#pragma once

#include <string>

namespace QBGame::DesktopNotice {

/// Shows what the desktop could not open (a link or a shared picture) in the app's own message pop-up, over the
/// screen that asked, with its OK button, while the frames go on. `Main` installs it as the desktop's notifier while
/// it lives. Main thread only.
void Show(const std::string& title, const std::string& text);

void Install();
void Uninstall();

}  // namespace QBGame::DesktopNotice
