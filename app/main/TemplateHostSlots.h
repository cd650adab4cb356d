#pragma once

namespace QBGame {

/// Puts the shell's answers into the slots that the game template leaves for it: the application machine and its
/// switches, the fader, the reload through the edition's game state, the level handed over and the level rows, the
/// tuning sheets and the canvas sorting. The application object calls it once as it wakes.
void ConnectTemplateHost();

}  // namespace QBGame
