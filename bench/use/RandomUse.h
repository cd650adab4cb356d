#pragma once

#include <string>

#include "engine/core/object/Edition.h"

namespace UseBench {

/// What the walk is asked to do.
struct WalkPlan {
    int Actions = 3000;
    unsigned Seed = 1;
    Engine::Edition Edition =
        Engine::Edition::ZR2025;  // the edition that the walk starts in, and keeps unless it switches
    bool Switches = false;        // whether the walk also switches the edition now and then (the mixed walk)
    std::string PairingCode;      // the console's, which the walk types when the app asks for it
    int SampleEvery = 100;        // actions between two samples of the memory
    int GrowthFrom = 1000;  // the action after which the walk first rests on the settled Home (and again at the end)
    bool Census = false;    // with each sample, the living objects by type on the standard error
};

/// Runs the app in its window, as its start-up goes, and uses it at random through the input feed: taps on what takes
/// input and anywhere else, swipes, back, pauses, now and then a song (from Home's "Start singing" through the pairing
/// tutorial and the console's code, whichever of them the app shows, to a few seconds of singing), and, in a walk that
/// `Switches`, switches of the edition; never the settings' log-out, so that the player stays signed in, and in a walk
/// that does not switch, never the settings' change of edition. Each action waits a few frames for the next. Prints
/// on its standard output "sample ACTION PRIVATE_MB PSS_MB" lines, the first after the first action and then every
/// `SampleEvery`, with "gpu ACTION KIND COUNT" lines of the context's live objects beside them, and "song ACTION
/// SECONDS" for each song that sang. After the action `GrowthFrom` and after the last, it goes the same way to the
/// same place and prints a "settled ACTION PRIVATE_MB PSS_MB" line there: the walk's edition's Home, reached by back,
/// or in a walk that switches, the 2025 edition chosen again in the chooser after the 2024 one. Main thread; answers
/// the exit code.
int RunRandomUse(const WalkPlan& plan);

}  // namespace UseBench
