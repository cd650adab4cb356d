#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// Looks at the screen as it is drawn now, as a person would, and lists what is wrong with it. For every text that a
/// person sees (Sight): it has ink in its box, it overlaps no other text, it stays within its parent (or within the
/// mask of a list that scrolls it) and is drawn under no other control, and its ink stands out from what lies behind
/// it by a contrast of at least 3:1. A screen that shows no text and no picture but its background and the faces of
/// its controls is wrong too, and so is one that shows nothing of its own but what stays over every screen (a bottom
/// bar).
/// Draws twice: as it is, and with those texts clear, which tells a text's ink from what lies behind it. Steps no
/// frame. Main thread only.
class ScreenReview {
public:
    static constexpr double c_LeastContrast = 3.0;

    /// Saves the picture there, and gives the faults, each naming the text's object and its words. What lies below an
    /// object named in `frame` stays over every screen, and is no content of the screen's own.
    static std::vector<std::string> Of(const std::filesystem::path& picture,
                                       const std::vector<std::string>& frame = {});
};

}  // namespace Testing
