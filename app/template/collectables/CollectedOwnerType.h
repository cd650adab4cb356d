#pragma once

namespace QBGame::Gameplay {

/// Whose counter a display shows: the player's inventory or the level's score manager.
enum class ECollectedOwnerType { InventoryManager = 0, ScoreManager = 1 };

}  // namespace QBGame::Gameplay
