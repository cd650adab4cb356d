#pragma once

#include <filesystem>

#include "engine/core/object/Edition.h"

namespace Testing {
class StandIns;
}

namespace BenchSupport {

/// Starts the app as a newcomer would, chooses the 2025 edition and starts again, signed in to the stand-ins, which
/// goes straight to Home. Throws when a screen does not come.
void OpenHome(const std::filesystem::path& data);

/// Whether the 2025 edition shows Home.
bool IsHome();

/// Whether that edition shows Home.
bool IsHomeOf(Engine::Edition edition);

/// Whether the 2025 edition's microphone screen is sending the voice.
bool IsSinging();

/// Whether that edition's microphone screen is sending the voice.
bool IsSingingIn(Engine::Edition edition);

/// Whether that edition's screen on top is the microphone screen, sending or not.
bool IsMicrophoneScreenOf(Engine::Edition edition);

/// Whether that edition shows the screen that asks for the console's code.
bool IsCodeScreenOf(Engine::Edition edition);

/// From Home through the pairing tutorial and the console's code to the microphone screen, as a newcomer goes; false
/// when the microphone does not come to sing within its time. Steps the driver's clock, and waits for the console at
/// the real clock's pace.
bool PairAndSing(const Testing::StandIns& standIns);

}  // namespace BenchSupport
