#pragma once

namespace QBGame::Const {

/// How a game ended; Count while it has not.
enum class EGameEnd { Win = 0, Lose = 1, Reload = 2, MainMenu = 3, EditVideo = 4, Count = 5 };

/// Which levels a setup runs.
enum class ELevelContext { Debug = 0, Game = 1, All = 2 };

}  // namespace QBGame::Const
