#pragma once

#include <string>
#include <vector>

namespace AnswersBench {

/// One start of the real app with one answer spoilt.
struct AppRun {
    std::string Name;          // of the figure: "login", "save", ...
    std::string Match;         // the stand-ins' fault takes the first call whose path or body holds it; empty for none
    std::string File;          // or the file of the data folder that is spoilt, by its path there
    std::string Text;          // with this text
    double PeakMegabytes = 0;  // the app's peak resident memory (`VmHWM`) once on Home
};

/// Starts the real app as ./run starts it (the stand-ins' settings, a data folder of its own, a window on an X server
/// of the bench's own), on a phone linked to the console's account that has chosen the 2025 edition, so that it signs
/// in and goes to Home. In each run one answer is the largest that its cap lets in, a list of single digits; in the
/// first, none. Each run ends once that answer has come and the app has stood on Home for a while.
std::vector<AppRun> RunTheApp();

/// The same starts with the answers whole and one file of the app's data folder spoilt instead: the largest that its
/// limit lets in, as many small values as it holds or one value as long as it holds. Each run ends once the app has
/// logged the file's name and stood for a while.
std::vector<AppRun> RunTheAppOnLocalFiles();

}  // namespace AnswersBench
