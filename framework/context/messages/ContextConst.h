#pragma once

namespace ZADidaz::Context::Const {

/// The kind of a context message, the first of its recreation ids. Transit has no message class.
enum class ENetMessage { Common = 0, Sync = 1, Game = 2, Transit = 3 };

/// Which way a message goes, and so which queue takes it.
enum class ENetDirection { ClientToServer = 0, ServerToClient = 1, NotStored = 2, Stored = 3 };

/// The integer width enumeration values travel in.
enum class EIntType { Byte = 0, Short = 1, Int = 2 };

/// The steps a title's sync messages stand for; the context system itself does not use them.
enum class ESyncMessage { LoadGame = 0, GameLoaded = 1, StartGame = 2, LoadNextGame = 3, StopGame = 4 };

enum class EMsgFormat { RecreationIds = 0 };

enum class EContextFormat { Portrait = 0, Landscape = 1 };

/// The keys of the context state machine's states.
enum class EContextState { Common = 0, WaitForSync = 1, Gaming = 2 };

/// The data reference under which a title hands the Gaming state the game state to watch.
enum class EContextData { GameState = 0 };

}  // namespace ZADidaz::Context::Const
