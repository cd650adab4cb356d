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

/// The most values (see `Engine::Json::Parse`) that a backend call's answer, or a cloud function's once unpacked, may
/// make. The byte cap alone lets a list of single digits make two million, some 220 MB of tree: this keeps the tree of
/// the dearest answer to some 40 MB. The largest real ones are a cloud function's envelope, which lists its
/// compressed answer's bytes (a few thousand), and a leaderboard of a hundred rows (about a thousand); a save's
/// sections are texts in the answer and have their own budget (`SectionReader::c_SaveValues`).
inline constexpr std::size_t c_BackendValues = 250'000;
/// The same for a configuration or a song list, whose values are read on into records that cost more than a node.
/// The published song lists make some 25 values for each song.
inline constexpr std::size_t c_DocumentValues = 100'000;

}  // namespace Quorvel::PlayfabOnline::AnswerCaps
