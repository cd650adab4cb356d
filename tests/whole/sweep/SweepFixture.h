#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/device/Device.h"
#include "tests/support/shell/ShellFixture.h"

namespace Testing {

/// A fault that other work in progress mends, in the states whose key holds the words: a sweep logs it and lets it
/// pass.
struct KnownFault {
    std::string Place;
    std::string Fault;
};

/// The six languages of the terms, English first: each state is reviewed in all of them.
const std::vector<Engine::SystemLanguage>& SweepLanguages();

std::string LanguageName(Engine::SystemLanguage language);

/// Where a sweep's pictures go: beside the test program's bin folder, in `sweep/<edition>/<player>/<language>`.
std::filesystem::path SweepFolder(Engine::Edition edition, const std::string& player, Engine::SystemLanguage language);

/// The picture's file name: its number, in the order in which the states were found, and its state's key.
std::string PictureName(std::size_t index, const std::string& key);

/// What the sweeps of the real app share: waiting for a screen to settle as a person would before looking at it,
/// and the review of what is drawn.
class SweepFixture : public ShellFixture {
protected:
    /// Waits for the screen to take input and for its texts to stand still, in place and in colour; what waits for
    /// the network gets the real clock's time.
    void Settle();

    /// Where each text is and how clear it is, and how clear each layer over the whole screen is (a fade from black,
    /// a scrim).
    static std::string TextsAsShown();

    /// Saves the screen as it is drawn now to `picture` and gives the faults of its review (ScreenReview, and
    /// WordReview in the language) that `known` does not hold for `place`, each on a line of its own; empty when
    /// there are none.
    static std::string Faults(const std::filesystem::path& picture, const std::string& place,
                              Engine::SystemLanguage language, const std::vector<KnownFault>& known);
};

}  // namespace Testing
