#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Engine {

class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Pixels of four bytes (red, green, blue, alpha), bottom row first. Usable on any thread.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Bytes;

    /// Reads a PNG or JPEG file. Throws ImageError for one that is cut, malformed or too large for a texture, or
    /// whose pixels would take more than `maxBytes`: a small file can hold a picture of 8,192 x 8,192 pixels. A PNG
    /// whose data unpack to more than its declared rows hold is refused before the decoder unpacks it, so that the
    /// cost stays near what the pixels take.
    static Bitmap Decode(std::span<const uint8_t> file, std::size_t maxBytes = SIZE_MAX);

    std::vector<uint8_t> EncodePng() const;
    /// The same for pixels kept elsewhere, as a texture keeps its own: they are read where they are, not copied.
    static std::vector<uint8_t> EncodePng(std::span<const uint8_t> bytes, int width, int height);
    std::vector<uint8_t> EncodeJpeg(int quality) const;
};

}  // namespace Engine
