// Makes the invented songs of the content server stand-in: "songs/songs.json" lists them, and each has a cover
// "songs/<id>.png" and a preview "songs/<id>_preview.ogg" worked out here, so that no binary is kept in the tree.
// The app's own packaged songs get their covers here too, as "Songs/covers/<id>.png".

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/files/SoundWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

struct InventedSong {
    const char* id;
    const char* artist;
    const char* title;
    int year;
    const char* difficulty;
    const char* genre;
    const char* theme;
    const char* gender;
    const char* tags;
    bool showtimeBlacklist;
    float tonic;  // Hz, the preview's first note
};

// Every name is invented. Genders and themes are spelt so that both editions read them: the 2025 line finds
// its themes inside the text, the 2024 line takes each word as a theme of its own.
const std::vector<InventedSong> c_Songs = {
    {"lanternbay", "Mira Solen", "Lantern Bay", 2019, "Easy", "Pop", "Love", "Women", "coop", false, 261.63f},
    {"copperhearts", "The Vell Brothers", "Copper Hearts", 1987, "Medium", "Rock", "Festive", "Men", "timeless", false,
     220.0f},
    {"neonorchard", "Ivo Kastell", "Neon Orchard", 2023, "Hard", "Electro", "Love Meme", "Men", "", false, 293.66f},
    {"paperkites", "Juna & the Tides", "Paper Kites", 2008, "Easy", "Country", "Sad", "Both", "coop timeless", false,
     329.63f},
    {"velvetsiren", "Ottilie Marr", "Velvet Siren", 1974, "VeryHard", "RnB", "Love", "Women", "timeless", true,
     246.94f},
    {"skylinesprint", "Dash Corvo", "Skyline Sprint", 2021, "Medium", "HipHop", "Kids", "Men", "", false, 196.0f},
};

void AppendBytes(void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + size);
}

// The songs that the app's packs list, which come with the app.
constexpr std::array<const char*, 6> c_PackagedSongs = {"neon_harbour", "paper_comets", "velvet_static",
                                                        "slow_tide",    "glass_parade", "midnight_orchard"};

/// `hue` from 0 to 1 picks the colours.
void WriteCover(const std::filesystem::path& file, float hue) {
    constexpr int c_Size = 256;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c_Size) * c_Size * 4);
    for (int y = 0; y < c_Size; ++y) {
        for (int x = 0; x < c_Size; ++x) {
            const float u = static_cast<float>(x) / c_Size;
            const float v = static_cast<float>(y) / c_Size;
            const float dx = u - 0.5f;
            const float dy = v - 0.5f;
            const bool disc = dx * dx + dy * dy < 0.09f;
            const float ring = std::sin((dx * dx + dy * dy) * 120.0f) * 0.5f + 0.5f;
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * c_Size + x) * 4];
            const float base = 2.0f * std::numbers::pi_v<float> * hue;
            pixel[0] = static_cast<std::uint8_t>(120 + 100 * std::sin(base + v * 2.0f) * (disc ? ring : 1.0f));
            pixel[1] = static_cast<std::uint8_t>(120 + 100 * std::sin(base + 2.1f + u * 2.0f));
            pixel[2] = static_cast<std::uint8_t>(120 + 100 * std::sin(base + 4.2f + (u + v)));
            pixel[3] = 255;
        }
    }
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(AppendBytes, &png, c_Size, c_Size, 4, pixels.data(), c_Size * 4)) {
        throw std::runtime_error("Cannot encode " + file.string());
    }
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Eight notes of a major scale walk, a quarter of a second each, with a soft attack and release.
void WritePreview(const std::filesystem::path& file, float tonic) {
    constexpr int c_Rate = 22050;
    constexpr float c_Note = 0.25f;
    const int steps[] = {0, 2, 4, 5, 7, 5, 4, 2, 0, 4, 7, 12, 7, 4, 2, 0};
    std::vector<float> samples;
    for (const int step : steps) {
        const float frequency = tonic * std::pow(2.0f, static_cast<float>(step) / 12.0f);
        const int frames = static_cast<int>(c_Note * c_Rate);
        for (int frame = 0; frame < frames; ++frame) {
            const float t = static_cast<float>(frame) / c_Rate;
            const float envelope = std::min(1.0f, t * 40.0f) * std::min(1.0f, (c_Note - t) * 20.0f);
            samples.push_back(0.3f * envelope * std::sin(2.0f * std::numbers::pi_v<float> * frequency * t));
        }
    }
    Engine::Audio::SoundWriter writer(file, c_Rate, 1);
    if (!writer.Write(samples)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: make_songs CONTENT-FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[argc - 1]) / "songs";
    std::filesystem::create_directories(folder);
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t index = 0; index < c_Songs.size(); ++index) {
        const InventedSong& song = c_Songs[index];
        WriteCover(folder / (std::string(song.id) + ".png"),
                   static_cast<float>(index) / static_cast<float>(c_Songs.size()));
        WritePreview(folder / (std::string(song.id) + "_preview.ogg"), song.tonic);
        list.push_back({{"id", song.id},
                        {"artist", song.artist},
                        {"title", song.title},
                        {"year", song.year},
                        {"difficulty", song.difficulty},
                        {"genre", song.genre},
                        {"theme", song.theme},
                        {"gender", song.gender},
                        {"coopfriendly", song.tags},
                        {"timeless", song.tags},
                        {"showtime_blacklist", song.showtimeBlacklist},
                        {"mainstage_blacklist", false}});
    }
    std::ofstream(folder / "songs.json") << list.dump(2) << "\n";

    const std::filesystem::path covers = std::filesystem::path(argv[argc - 1]) / "Songs" / "covers";
    std::filesystem::create_directories(covers);
    for (std::size_t index = 0; index < c_PackagedSongs.size(); ++index) {
        // Between the invented songs' hues, so that no two covers look alike.
        const float hue = (static_cast<float>(index) + 0.5f) / static_cast<float>(c_PackagedSongs.size());
        WriteCover(covers / (std::string(c_PackagedSongs[index]) + ".png"), hue);
    }
    return 0;
}
