#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/object/Ref.h"
#include "engine/graphics/textures/Bitmap.h"
#include "engine/graphics/textures/Texture.h"

namespace Engine {

/// Named by the order of the bytes in raw data. An Alpha8 texture is white; an RGB24 one is opaque.
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

/// A texture whose pixels the program can always read and write, with or without a graphics context. Lists of pixels
/// run row by row from the bottom. Sizes and areas that do not fit throw std::invalid_argument.
///
/// One made from an image file keeps the file, a few kilobytes, rather than its decoded pixels while nothing writes to
/// it: they are decoded when it is first drawn or read, and dropped again once the card has them, so that the art of a
/// screen takes its memory only once.
class Texture2D : public Texture {
public:
    static void Describe(TypeBuilder<Texture2D>& type);

    /// Its pixels start as zeros. It lives until it is destroyed.
    static Ref<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                                 bool mipmaps = false);
    static Ref<Texture2D> Create(Bitmap bitmap, bool mipmaps = false);
    /// From a PNG or JPEG file, which is checked at once: ImageError for anything else.
    static Ref<Texture2D> CreateFromFile(std::vector<uint8_t> file, bool mipmaps = false);

    /// Shared textures of 4 x 4 pixels. The black one is clear too.
    static Ref<Texture2D> WhiteTexture();
    static Ref<Texture2D> BlackTexture();
    static Ref<Texture2D> NormalTexture();

    TextureFormat Format() const { return m_Format; }
    /// Changes the size and zeroes the pixels.
    void Reinitialize(int width, int height);
    void Reinitialize(int width, int height, TextureFormat format, bool mipmaps);

    /// Coordinates outside the texture follow the wrap mode.
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    /// Ignored outside the texture.
    void SetPixel(int x, int y, const Color& color);

    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int width, int height) const;
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int width, int height, std::span<const Color> colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(std::span<const Color32> colors);

    std::vector<uint8_t> GetRawTextureData() const;
    void LoadRawTextureData(std::span<const uint8_t> bytes);
    /// Replaces whole rows with raw data and applies them; only they are sent to the card.
    void UpdateRows(int firstRow, std::span<const uint8_t> bytes);

    /// For an Alpha8 or RGBA32 texture whose owner keeps all its pixels in `pixels`, rows from the bottom: the card
    /// takes them from there, and the texture keeps no copy of its own, which saves one of three (the owner's, the
    /// texture's and the driver's). They must stay valid until the next call; `changedRows` [x, y) are sent at the next
    /// draw, and a change of size sends all. Readers get a copy as of the last call; a writer makes the pixels its own.
    void ShowPixelsOf(int width, int height, std::span<const uint8_t> pixels, Vector2Int changedRows);

    /// Copies an area of the active RenderTexture, or of the screen when there is none.
    void ReadPixels(const Rect& source, int x = 0, int y = 0);

    /// Has the pixels written so far show from the next draw on.
    void Apply();

    /// Takes the size and pixels of a PNG or JPEG file and applies them. False, and unchanged, for anything else.
    bool LoadImage(std::span<const uint8_t> file);
    /// Whether the decoded pixels are in memory beside the card's copy (for tests and the census).
    bool HoldsPixels() const { return !m_Pixels.empty(); }
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;
    Bitmap ToBitmap() const;

protected:
    void BindStorage() override;

private:
    size_t PixelCount() const { return static_cast<size_t>(m_Width) * m_Height; }
    size_t StoredPixelSize() const { return m_Format == TextureFormat::Alpha8 ? 1 : 4; }
    size_t RawPixelSize() const { return m_Format == TextureFormat::RGB24 ? 3 : StoredPixelSize(); }
    Color32 Read(size_t index) const;
    void Write(size_t index, Color32 color);
    void WriteRaw(size_t firstPixel, std::span<const uint8_t> bytes);
    void RequireArea(int x, int y, int width, int height) const;
    void Adopt(Bitmap bitmap);
    void AdoptFile(std::vector<uint8_t> file, const Bitmap& decoded);
    /// Decodes the file's pixels when only the file is kept. Every reader calls it first.
    void EnsurePixels() const;
    /// The same, and the pixels stop being the file's. Every writer calls it first.
    void OwnPixels();

    TextureFormat m_Format = TextureFormat::RGBA32;
    mutable std::vector<uint8_t> m_Pixels;  // red, green, blue and alpha, or alpha alone; empty while only m_File is
    std::vector<uint8_t> m_File;            // the image file the pixels are, while nothing has written to them
    std::span<const uint8_t> m_Shown;       // the owner's pixels, while the texture keeps none (ShowPixelsOf)
    Vector2Int m_ChangedRows{};             // [x, y)
};

}  // namespace Engine
