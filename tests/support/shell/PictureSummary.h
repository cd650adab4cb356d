#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Testing {

/// What a render texture shows, read back from the graphics processor: how much of it is drawn (not clear) and how
/// many different colours it holds, counted at 5 bits a channel so that shading noise does not count.
struct PictureSummary {
    /// Draws a frame and reads the render texture that content names by this path.
    static PictureSummary Of(std::string_view renderTexture);

    /// The share of pixels that differ between two reads of the same size, 0 to 1.
    static double Difference(const PictureSummary& a, const PictureSummary& b);

    std::size_t pixels = 0;
    std::size_t drawn = 0;
    std::size_t colours = 0;
    std::vector<std::uint8_t> bytes;  // red, green, blue and alpha

    double DrawnShare() const { return pixels == 0 ? 0.0 : static_cast<double>(drawn) / static_cast<double>(pixels); }
};

}  // namespace Testing
