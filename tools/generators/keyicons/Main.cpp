// make_key_icons FOLDER: draws the white icons of the on-screen keyboard's word keys (shift, backspace, space and
// enter) into the folder, for both editions.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int c_Size = 96;
constexpr int c_Samples = 4;  // per axis, for smooth edges

using Shape = std::function<bool(float x, float y)>;  // x right, y up, both in [0, 1]

struct Point {
    float x;
    float y;
};

/// Whether the point lies inside the polygon, by the even-odd rule.
bool InPolygon(const std::vector<Point>& corners, float x, float y) {
    bool inside = false;
    // `j` trails `i` by one and starts at the last corner, so the edge that closes the polygon is
    // tested too.
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point& a = corners[i];
        const Point& b = corners[j];
        // An edge counts when just one of its ends is above y and it crosses to the right of the
        // point. A level edge fails the first test, so the division never has a zero divisor.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool InBox(float x, float y, float left, float bottom, float right, float top) {
    return x >= left && x <= right && y >= bottom && y <= top;
}

/// An arrow pointing up, with a stem.
bool Shift(float x, float y) {
    // At height 0.3 only the stem's sides, x = 0.34 and x = 0.66, are crossed: x = 0.5 has one of
    // them to its right and is inside, x = 0.8 has none and is outside.
    return InPolygon(
        {{0.5f, 0.88f}, {0.86f, 0.5f}, {0.66f, 0.5f}, {0.66f, 0.14f}, {0.34f, 0.14f}, {0.34f, 0.5f}, {0.14f, 0.5f}}, x,
        y);
}

/// A tag pointing left with a cross cut out of it.
bool Backspace(float x, float y) {
    const bool tag = InPolygon({{0.08f, 0.5f}, {0.34f, 0.8f}, {0.92f, 0.8f}, {0.92f, 0.2f}, {0.34f, 0.2f}}, x, y);
    // Measured from the middle of the cross, which sits right of the tag's centre to balance the
    // point on the left.
    const float u = x - 0.6f;
    const float v = y - 0.5f;
    // `u - v` is near zero along the rising diagonal and `u + v` along the falling one; the 0.16
    // limits cut the arms to length.
    const bool cross =
        std::abs(u) < 0.16f && std::abs(v) < 0.16f && (std::abs(u - v) < 0.05f || std::abs(u + v) < 0.05f);
    return tag && !cross;
}

/// A bar with raised ends.
bool Space(float x, float y) {
    return InBox(x, y, 0.1f, 0.28f, 0.9f, 0.38f) || InBox(x, y, 0.1f, 0.28f, 0.2f, 0.58f) ||
           InBox(x, y, 0.8f, 0.28f, 0.9f, 0.58f);
}

/// A line down from the top right that turns left into an arrow head.
bool Enter(float x, float y) {
    const bool stem = InBox(x, y, 0.72f, 0.36f, 0.84f, 0.84f);
    // Stem and foot share the corner at the bottom right, and the foot reaches 0.06 into the head,
    // so no gap shows between the parts.
    const bool foot = InBox(x, y, 0.3f, 0.36f, 0.84f, 0.48f);
    const bool head = InPolygon({{0.1f, 0.42f}, {0.36f, 0.66f}, {0.36f, 0.18f}}, x, y);
    return stem || foot || head;
}

// Tests 16 points in each pixel and turns the share that falls inside the shape into alpha. Rows
// are stored from the top down, four bytes a pixel.
std::vector<uint8_t> Draw(const Shape& shape) {
    std::vector<uint8_t> pixels(static_cast<size_t>(c_Size * c_Size * 4), 0);
    for (int row = 0; row < c_Size; ++row) {
        for (int column = 0; column < c_Size; ++column) {
            int covered = 0;
            for (int sy = 0; sy < c_Samples; ++sy) {
                for (int sx = 0; sx < c_Samples; ++sx) {
                    // The half puts each point in the middle of its sub-cell: column 0 with `sx` 0
                    // gives 0.125 / 96, about 0.0013.
                    const float x = (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / c_Samples) / c_Size;
                    // Shapes have y pointing up while rows run down, hence the flip: row 0 lies
                    // near y = 1.
                    const float y =
                        1.0f - (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / c_Samples) / c_Size;
                    covered += shape(x, y) ? 1 : 0;
                }
            }
            const size_t at = static_cast<size_t>((row * c_Size + column) * 4);
            // Clear pixels are white as well, so that scaling or filtering the icon brings no dark
            // fringe to its edges.
            pixels[at] = 255;
            pixels[at + 1] = 255;
            pixels[at + 2] = 255;
            // Multiplying first keeps the integer division from losing the fraction: 8 of 16
            // points give 2040 / 16 = 127, and all 16 give 255.
            pixels[at + 3] = static_cast<uint8_t>(255 * covered / (c_Samples * c_Samples));
        }
    }
    return pixels;
}

// The encoder's output callback; `context` is the vector that Write passes in, and each call adds
// to its end.
void AppendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), first, first + size);
}

bool Write(const std::filesystem::path& file, const Shape& shape) {
    const std::vector<uint8_t> pixels = Draw(shape);
    std::vector<uint8_t> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, c_Size, c_Size, 4, pixels.data(), c_Size * 4)) {
        std::fputs("make_key_icons: cannot encode an icon\n", stderr);
        return false;
    }
    // Done after encoding, so an icon that can't be encoded leaves neither a folder nor a file
    // behind.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_key_icons FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Common/UI/Keyboard";
    const std::array<std::pair<const char*, Shape>, 4> icons = {{
        {"Shift", Shift},
        {"Backspace", Backspace},
        {"Space", Space},
        {"Enter", Enter},
    }};
    // Stops at the first icon that fails; those written before it stay in the folder.
    for (const auto& [name, shape] : icons) {
        if (!Write(folder / (std::string(name) + ".png"), shape)) {
            return 1;
        }
    }
    return 0;
}
