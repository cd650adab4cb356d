#pragma once

namespace QBGame {

/// Where a level is offered.
enum class ELevelContext { Debug, Game, All };

enum class ECameraList { Static, Zoomed, Count };

/// The store regions of the link sheets.
enum class ERegion { International, German, Spanish, French, Australian, UnitedKingdom, Count };

enum class EGamepadType { Generic, Keyboard, Switch, Count };

}  // namespace QBGame
