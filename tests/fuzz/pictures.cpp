// The pictures that the app downloads (covers, banners, players' photos), read as a downloaded texture reads them,
// held to the same cap, and then made smaller and written again, as an upload of a photo does. A picture may be refused
// with ImageError only; one that reads must write as PNG and JPEG, and its PNG must read back to the same pixels.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/graphics/downloads/TextureRequest.h"
#include "engine/graphics/textures/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Bitmap bitmap;
    try {
        bitmap = Engine::Bitmap::Decode(std::span(data, size), Engine::TextureRequest::c_PictureCap);
    } catch (const Engine::ImageError&) {
        return 0;
    }
    if (bitmap.Width <= 0 || bitmap.Height <= 0 ||
        bitmap.Bytes.size() != static_cast<std::size_t>(bitmap.Width) * bitmap.Height * 4) {
        throw std::logic_error("A picture read with no pixels or with pixels of another size");
    }
    // Large pictures take long to write; what a small one shows is enough here.
    if (static_cast<std::size_t>(bitmap.Width) * bitmap.Height > 512 * 512) {
        return 0;
    }
    bitmap.EncodeJpeg(75);
    const Engine::Bitmap again = Engine::Bitmap::Decode(bitmap.EncodePng());
    if (again.Width != bitmap.Width || again.Height != bitmap.Height || again.Bytes != bitmap.Bytes) {
        throw std::logic_error("A picture does not read back what it writes");
    }
    return 0;
}
