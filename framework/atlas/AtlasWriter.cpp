/*
 * Turns named sprite rectangles into two texts: C# source for a class of static records, and a
 * JSON description of the frames. Both start from the same lines, held as fractions of the atlas
 * side; the class keeps them as rounded decimals, while the JSON turns them into pixels. Json
 * writes the outer object and its meta part around the frames that ExportRectsAsJson returns. No
 * state is kept between calls.
 */
#include "framework/atlas/AtlasWriter.h"

#include <fmt/format.h>

#include <cmath>

namespace ZADidaz {
namespace {

std::string Members(int x, int y, int width, int height) {
    return fmt::format("\"x\":{},\"y\":{},\"w\":{},\"h\":{}", x, y, width, height);
}

// A quote or a backslash in a texture's name would otherwise end the JSON string early.
std::string Escaped(std::string_view name) {
    std::string text;
    for (const char character : name) {
        if (character == '"' || character == '\\') {
            text += '\\';
        }
        text += character;
    }
    return text;
}

// A fixed number of decimals, a half rounded away from zero as the descriptors have always been written.
std::string Fixed(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding happens before formatting because the formatter alone turns an exact half to the
    // even digit: 0.125 with two decimals becomes 12.5, then 13, and is written 0.13 rather than
    // 0.12.
    const double scaled = std::round(static_cast<double>(value) * scale);
    return fmt::format("{:.{}f}", scaled / scale, decimals);
}

}  // namespace

std::string AtlasWriter::DescriptorSource(std::string_view className, std::string_view recordType,
                                          const std::vector<Line>& lines, int decimals) {
    std::string text = fmt::format("using ZADidaz.Graphics;\npublic class {}\n{{\n", className);
    for (const Line& line : lines) {
        // The name is inserted unchanged as a field name, so it has to be a valid C# identifier
        // and unique within the list.
        text += fmt::format("\tpublic static {0} {1} = new {0}({2}f, {3}f, {4}f, {5}f);\n", recordType, line.Name,
                            Fixed(line.Rect.x, decimals), Fixed(line.Rect.y, decimals),
                            Fixed(line.Rect.width, decimals), Fixed(line.Rect.height, decimals));
    }
    text += "}";
    return text;
}

std::string AtlasWriter::ExportRectsAsJson(const std::vector<Line>& lines, int scale) {
    // The cast drops the fraction instead of rounding: 0.999 of a side of 512 is 511.488 and
    // becomes 511.
    const auto pixels = [scale](float fraction) { return static_cast<int>(fraction * static_cast<float>(scale)); };
    std::string text;
    for (size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        const int width = pixels(line.Rect.width);
        const int height = pixels(line.Rect.height);
        text += fmt::format("\"{}\":\n{{\n", Escaped(line.Name));
        text += "\t\"frame\": {" + Members(pixels(line.Rect.x), pixels(line.Rect.y), width, height) + "},\n";
        text += "\t\"rotated\": false,\n";
        text += "\t\"trimmed\": false,\n";
        text += "\t\"spriteSourceSize\": {" + Members(0, 0, width, height) + "},\n";
        text += fmt::format("\t\"sourceSize\": {{\"w\":{},\"h\":{}}}\n", width, height);
        // The last entry closes both itself and the frames object that Json opened, so that Json
        // can go straight on with meta.
        text += index + 1 == lines.size() ? "}},\n" : "},\n";
    }
    return text;
}

std::string AtlasWriter::Json(std::string_view imageName, const std::vector<Line>& lines, int scale) {
    std::string text = "{\"frames\": {\n\n";
    text += ExportRectsAsJson(lines, scale);
    text += "\"meta\": {\n";
    text += "\t\"app\": \"AtlasMaker\",\n";
    text += "\t\"version\": \"1.0\",\n";
    text += fmt::format("\t\"image\": \"{}.png\",\n", imageName);
    text += "\t\"format\": \"RGBA8888\",\n";
    text += fmt::format("\t\"size\": {{\"w\":{0},\"h\":{0}}},\n", scale);
    text += "\t\"scale\": \"1\",\n";
    text += "\t\"smartupdate\": \"Inexisting\"\n";
    text += "}\n";
    text += "}";
    return text;
}

}  // namespace ZADidaz
