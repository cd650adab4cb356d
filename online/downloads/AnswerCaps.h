#pragma once

#include <cstddef>

/// The most bytes that each kind of answer from the online services may hold. Each lies far above the largest real
/// answer of its kind; a longer one is refused whole before anything reads it (see `Engine::HttpRequest::ReplyCap`).
/// docs/online-backend.md lists them with the engine's own.
namespace Quorvel::PlayfabOnline::AnswerCaps {

inline constexpr std::size_t c_Megabyte = 1024 * 1024;

/// A backend call's answer, and a cloud function's answer once unpacked: read whole on the main thread, at a cost of
/// up to some 60 times their size. The largest real one, a player's whole save, takes about 1 MB.
inline constexpr std::size_t c_Backend = 4 * c_Megabyte;
/// A configuration or a song list from the content server, read whole on the main thread as a backend answer is.
inline constexpr std::size_t c_Document = 4 * c_Megabyte;
/// A song file or another download that goes straight into a file.
inline constexpr std::size_t c_File = 256 * c_Megabyte;
/// The push service's answers, read on its own thread.
inline constexpr std::size_t c_Push = 1 * c_Megabyte;

}  // namespace Quorvel::PlayfabOnline::AnswerCaps
