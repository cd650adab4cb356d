#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Rect.h"

namespace ZADidaz {

/// The texts that describe an atlas: the descriptor source, whose class lists every sprite's rectangle, and the JSON
/// hash of frames that sprite-sheet tools read. Numbers are written the same way in every culture.
class AtlasWriter {
public:
    struct Line {
        std::string Name;
        Engine::Rect Rect;  // fractions of the atlas side
    };

    /// `decimals` digits after the point, with the suffix "f".
    static std::string DescriptorSource(std::string_view className, std::string_view recordType,
                                        const std::vector<Line>& lines, int decimals);
    /// Pixel values are the fractions times `scale`, cut to whole numbers.
    static std::string Json(std::string_view imageName, const std::vector<Line>& lines, int scale);

private:
    /// The members of "frames", the last closing the object too.
    static std::string ExportRectsAsJson(const std::vector<Line>& lines, int scale);
};

}  // namespace ZADidaz
