// make_icons FOLDER: draws the collectable icons of the game template, for both editions, the league icons and the
// notification banner's picture for none into the folder.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int c_Size = 128;
constexpr int c_Samples = 4;  // per axis, for smooth edges

struct Rgba {
    float r, g, b, a;
};

/// Whether the point lies in a five-pointed star of outer radius `outer` about the origin.
bool InStar(float x, float y, float outer) {
    const float inner = outer * 0.42f;
    std::array<std::array<float, 2>, 10> corners{};
    for (int i = 0; i < 10; ++i) {
        const float angle = std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float radius = i % 2 == 0 ? outer : inner;
        corners[static_cast<size_t>(i)] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const auto& a = corners[i];
        const auto& b = corners[j];
        if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) {
            inside = !inside;
        }
    }
    return inside;
}

/// The colours of a coin's metal: its face, its rim and its star.
struct Metal {
    Rgba face, rim, star;
};

constexpr Metal c_Gold{{0.98f, 0.74f, 0.16f, 1}, {0.78f, 0.52f, 0.10f, 1}, {1.0f, 0.93f, 0.55f, 1}};

/// A coin with a rim and a raised star, lit from above.
Rgba CoinAt(float x, float y, const Metal& metal) {
    const float radius = std::hypot(x, y);
    if (radius > 1.0f) {
        return {0, 0, 0, 0};
    }
    const float light = 0.85f + 0.15f * y;
    const auto lit = [light](const Rgba& colour) {
        return Rgba{colour.r * light, colour.g * light, colour.b * light, 1.0f};
    };
    if (radius > 0.82f) {
        return lit(metal.rim);
    }
    if (InStar(x, y, 0.62f)) {
        return lit(metal.star);
    }
    return lit(metal.face);
}

/// Four bytes a pixel, top row first.
std::vector<uint8_t> DrawCoin(const Metal& metal) {
    std::vector<uint8_t> pixels(static_cast<size_t>(c_Size * c_Size * 4));
    for (int row = 0; row < c_Size; ++row) {
        for (int column = 0; column < c_Size; ++column) {
            Rgba sum{0, 0, 0, 0};
            for (int sy = 0; sy < c_Samples; ++sy) {
                for (int sx = 0; sx < c_Samples; ++sx) {
                    const float x = ((column + (sx + 0.5f) / c_Samples) / c_Size) * 2.0f - 1.0f;
                    const float y = 1.0f - ((row + (sy + 0.5f) / c_Samples) / c_Size) * 2.0f;
                    const Rgba sample = CoinAt(x * 1.04f, y * 1.04f, metal);
                    sum = {sum.r + sample.r * sample.a, sum.g + sample.g * sample.a, sum.b + sample.b * sample.a,
                           sum.a + sample.a};
                }
            }
            const float count = c_Samples * c_Samples;
            const float alpha = sum.a / count;
            const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f); };
            const size_t at = static_cast<size_t>((row * c_Size + column) * 4);
            const float scale = alpha > 0.0f ? 1.0f / sum.a : 0.0f;
            pixels[at] = byte(sum.r * scale);
            pixels[at + 1] = byte(sum.g * scale);
            pixels[at + 2] = byte(sum.b * scale);
            pixels[at + 3] = byte(alpha);
        }
    }
    return pixels;
}

void AppendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), first, first + size);
}

void Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool Encode(const std::vector<uint8_t>& pixels, std::vector<uint8_t>& png) {
    if (!stbi_write_png_to_func(AppendBytes, &png, c_Size, c_Size, 4, pixels.data(), c_Size * 4)) {
        std::fputs("make_icons: cannot encode the icon\n", stderr);
        return false;
    }
    return true;
}

/// White at the alpha of the theme's `cardStrong`, so that an image that shows it in white reads as a raised plate
/// until it is given a picture.
std::vector<uint8_t> DrawPlate() {
    std::vector<uint8_t> pixels(static_cast<size_t>(c_Size * c_Size * 4), 255);
    for (size_t at = 3; at < pixels.size(); at += 4) {
        pixels[at] = 0x24;
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_icons FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<uint8_t> coin;
    if (!Encode(DrawCoin(c_Gold), coin)) {
        return 1;
    }
    // The collectable type without a name is Count; the 2024 edition prefixes its file names.
    Write(folder / "ZR2025/UI/Collectables/Icons/Count.png", coin);
    Write(folder / "ZR2024/UI/Collectables/Icons/ZR2024_Count.png", coin);

    // One coin for each league of the leaderboards, lowest first.
    const std::array<std::pair<const char*, Metal>, 5> leagues{{
        {"Bronze", {{0.80f, 0.50f, 0.28f, 1}, {0.58f, 0.33f, 0.16f, 1}, {0.95f, 0.72f, 0.52f, 1}}},
        {"Silver", {{0.78f, 0.80f, 0.84f, 1}, {0.55f, 0.57f, 0.62f, 1}, {0.96f, 0.97f, 1.0f, 1}}},
        {"Gold", c_Gold},
        {"Platinum", {{0.62f, 0.86f, 0.86f, 1}, {0.36f, 0.60f, 0.62f, 1}, {0.90f, 1.0f, 1.0f, 1}}},
        {"Diamond", {{0.55f, 0.70f, 1.0f, 1}, {0.32f, 0.40f, 0.86f, 1}, {0.88f, 0.94f, 1.0f, 1}}},
    }};
    for (const auto& [name, metal] : leagues) {
        std::vector<uint8_t> icon;
        if (!Encode(DrawCoin(metal), icon)) {
            return 1;
        }
        Write(folder / "Common/UI/Leagues" / (std::string(name) + ".png"), icon);
    }

    std::vector<uint8_t> plate;
    if (!Encode(DrawPlate(), plate)) {
        return 1;
    }
    Write(folder / "Common/UI/Notifications/NoPicture.png", plate);
    return 0;
}
