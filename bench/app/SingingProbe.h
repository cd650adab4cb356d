#pragma once

#include <string>

namespace AppBench {

/// Runs in a process of its own, with a window, as a newcomer uses the app: taps the 2025 edition's button, declines
/// the account on Home, and goes through the pairing tutorial and the console's code `code` to the microphone
/// screen, taps landing through the input feed on the objects' places. It prints each tap as "tap SECONDS X Y" (see
/// `Tap` in the source) and, once the microphone sings, "singing SECONDS" since the last tap, and quits: the way for
/// the real app to be led along. A journey that does not come through prints why and fails.
int RunSingingProbe(const std::string& code);

}  // namespace AppBench
