#pragma once

namespace QBGame::Services {

/// The push topics. The three user topics lie below Count, which stands for all three; Cheat is the developers'.
enum class ETopic { News = 0, Event = 1, Update = 2, Count = 3, Cheat = 4 };

}  // namespace QBGame::Services
