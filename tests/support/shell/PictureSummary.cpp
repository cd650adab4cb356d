/*
 * Draws a frame, reads a render texture back and counts its pixels, those that are not fully
 * transparent and their distinct colours; the bytes are kept so that two reads can be compared
 * pixel by pixel.
 */
#include "tests/support/shell/PictureSummary.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "engine/content/Assets.h"
#include "engine/graphics/rendering/Graphics.h"
#include "engine/graphics/textures/Bitmap.h"
#include "engine/graphics/textures/RenderTexture.h"

namespace Testing {

PictureSummary PictureSummary::Of(std::string_view renderTexture) {
    const Engine::Ref<Engine::RenderTexture> target = Engine::Assets::Load<Engine::RenderTexture>(renderTexture);
    if (!target) {
        throw std::runtime_error("There is no render texture " + std::string(renderTexture));
    }
    // Without a window, cameras draw only when somebody looks.
    Engine::Graphics::RenderFrame();
    const Engine::Bitmap bitmap = target->Read();
    PictureSummary summary;
    summary.pixels = bitmap.Bytes.size() / 4;
    std::unordered_set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < bitmap.Bytes.size(); i += 4) {
        if (bitmap.Bytes[i + 3] == 0) {
            continue;
        }
        ++summary.drawn;
        // The three lowest bits of each channel go: 200 and 207 both give 25 and count as one
        // colour, while 208 gives 26.
        colours.insert(static_cast<std::uint32_t>(bitmap.Bytes[i] >> 3) << 10 |
                       static_cast<std::uint32_t>(bitmap.Bytes[i + 1] >> 3) << 5 |
                       static_cast<std::uint32_t>(bitmap.Bytes[i + 2] >> 3));
    }
    summary.colours = colours.size();
    summary.bytes = bitmap.Bytes;
    return summary;
}

double PictureSummary::Difference(const PictureSummary& a, const PictureSummary& b) {
    if (a.bytes.size() != b.bytes.size() || a.pixels == 0) {
        // Reads of different sizes, and a first read without pixels, count as wholly different.
        return 1.0;
    }
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 3 < a.bytes.size(); i += 4) {
        for (std::size_t c = 0; c < 4; ++c) {
            // One channel more than 24 apart, alpha included, marks the pixel as changed; the
            // break keeps it from counting twice.
            if (std::abs(static_cast<int>(a.bytes[i + c]) - static_cast<int>(b.bytes[i + c])) > 24) {
                ++changed;
                break;
            }
        }
    }
    return static_cast<double>(changed) / static_cast<double>(a.pixels);
}

}  // namespace Testing
