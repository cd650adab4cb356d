#pragma once

namespace QBGame {

/// Puts the UI toolkit into the slots that the screens and the game template leave for it: the screens' control
/// registry plays click animations, and the template plays named animations, formats counts with units, keeps
/// marked buttons away from the gamepad and starts the time profiler. The application calls it once at start-up.
void InstallToolkit();

}  // namespace QBGame
