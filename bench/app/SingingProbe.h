#pragma once

#include <string>

namespace AppBench {

/// Runs in a process of its own, with a window, as a newcomer uses the app: chooses the 2025 edition, starts again,
/// goes from Home through the pairing tutorial and the console's code `code` to the microphone screen, taps landing
/// through the input feed on the objects' places, and sings for `seconds`. Then prints the process's proportional set
/// size as "pss_mb VALUE" and quits; a journey that does not come through prints why and fails.
int RunSingingProbe(const std::string& code, double seconds);

}  // namespace AppBench
