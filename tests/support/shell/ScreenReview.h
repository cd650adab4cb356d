#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// Looks at the screen as it is drawn now, as a person would, and lists what is wrong with it. For every text that a
/// person sees (Sight): it has ink in its box, it overlaps no other text, it stays within its parent (or within the
/// mask of a list that scrolls it) and is drawn under no other control, and its ink stands out from what lies behind
/// it by a contrast of at least 3:1. A screen that shows no text and no picture but its background and the faces of
/// its controls is wrong too.
/// Draws twice: as it is, and with those texts clear, which tells a text's ink from what lies behind it. Steps no
/// frame. Main thread only.
class ScreenReview {
public:
    static constexpr double c_LeastContrast = 3.0;

    /// Saves the picture there, and gives the faults, each naming the text's object and its words.
    static std::vector<std::string> Of(const std::filesystem::path& picture);
};

}  // namespace Testing
