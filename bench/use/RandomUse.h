#pragma once

namespace UseBench {

/// What the walk is asked to do.
struct WalkPlan {
    int Actions = 3000;
    unsigned Seed = 1;
    int SampleEvery = 100;  // actions between two samples of the memory
    int GrowthFrom = 1000;  // the action after which the walk first rests on the settled Home (and again at the end)
    bool Census = false;    // with each sample, the living objects by type on the standard error
};

/// Runs the app in its window, as its start-up goes, and uses it at random through the input feed: taps on what takes
/// input and anywhere else, swipes, back, pauses and switches of the edition, never the settings' log-out, so that
/// the player stays signed in. Each action waits a few frames for the next. Prints "sample ACTION PSS_MB" lines, the
/// first after the first action and then every `SampleEvery`, and "gpu ACTION KIND COUNT" lines of the context's
/// live objects beside them, on its standard output. After the action `GrowthFrom` and after the last, it goes the
/// same way to the same place (the 2025 edition chosen again in the chooser, on its Home) and prints a
/// "settled ACTION PSS_MB" line there. Main thread; answers the exit code.
int RunRandomUse(const WalkPlan& plan);

}  // namespace UseBench
