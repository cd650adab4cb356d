/*
 * Keeps a picture's pixels in main memory and uploads them when the texture is bound. They can
 * come from three places: m_Pixels, the texture's own; m_File, a still encoded image; and m_Shown,
 * a view of memory that somebody else owns. Readers call EnsurePixels to fill m_Pixels from the
 * other two, and edits such as SetPixels call OwnPixels, which drops those two as well. A texture
 * already on the card shows such edits only after Apply, while UpdateRows and ShowPixelsOf mark
 * their changed rows themselves for BindStorage.
 */
#include "engine/graphics/textures/Texture2D.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/object/ProcessState.h"
#include "engine/graphics/textures/RenderPass.h"

namespace Engine {

namespace {

const Registered<Texture2D> c_Texture2DType;

struct SharedTextures {
    Ref<Texture2D> White;
    Ref<Texture2D> Black;
    Ref<Texture2D> Normal;
};

// The texture is made on the first request and stored through `kept`, the caller's slot in
// SharedTextures. Later requests share that object, so a change to it shows wherever it is used.
Ref<Texture2D> PlainTexture(Ref<Texture2D>& kept, const char* name, Color32 color) {
    constexpr int side = 4;
    if (!kept) {
        kept = Texture2D::Create(side, side);
        kept->SetName(name);
        kept->SetPixels32(std::vector(side * side, color));
    }
    return kept;
}

int WrapCoordinate(int value, int size, TextureWrapMode wrap) {
    if (wrap == TextureWrapMode::Clamp) {
        return std::clamp(value, 0, size - 1);
    }
    const int period = wrap == TextureWrapMode::Mirror ? 2 * size : size;
    // The second modulo makes negative values positive: with size 4 and Repeat, -1 becomes 3.
    // Mirror counts over both copies, so 5 has period 8 and comes back as 8 - 1 - 5 = 2, and -1 as
    // 0.
    const int wrapped = (value % period + period) % period;
    return wrapped < size ? wrapped : period - 1 - wrapped;
}

void RequireEnough(size_t given, size_t needed) {
    if (given < needed) {
        throw std::invalid_argument(fmt::format("The texture needs {} values but was given {}", needed, given));
    }
}

}  // namespace

void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
    type.Field("m_Format", &Texture2D::m_Format);
    type.Field("m_HasMipmaps", &Texture2D::m_HasMipmaps);
    type.Field("m_Pixels", &Texture2D::m_Pixels);
    // The pixels may exist only as m_File or m_Shown, and neither of those is a saved field.
    type.BeforeSave([](Texture2D& texture) { texture.EnsurePixels(); });
    type.AfterLoad([](Texture2D& texture) {
        RequireSize(texture.m_Width, texture.m_Height);
        // Read and Write index without checking, so the buffer must have the full size whatever
        // the content held. Missing bytes become 0 and surplus ones are cut.
        texture.m_Pixels.resize(texture.PixelCount() * texture.StoredPixelSize());
    });
}

Ref<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipmaps) {
    RequireSize(width, height);
    Ref<Texture2D> texture = Engine::Create<Texture2D>();
    texture->Reinitialize(width, height, format, mipmaps);
    return texture;
}

Ref<Texture2D> Texture2D::Create(Bitmap bitmap, bool mipmaps) {
    Ref<Texture2D> texture = Create(1, 1, TextureFormat::RGBA32, mipmaps);
    texture->Adopt(std::move(bitmap));
    return texture;
}

Ref<Texture2D> Texture2D::CreateFromFile(std::vector<uint8_t> file, bool mipmaps) {
    // Decoded once here so that a damaged file is refused now, before anything is made, rather than at its first draw.
    const Bitmap decoded = Bitmap::Decode(file);
    Ref<Texture2D> texture = Create(1, 1, TextureFormat::RGBA32, mipmaps);
    texture->AdoptFile(std::move(file), decoded);
    return texture;
}

Ref<Texture2D> Texture2D::WhiteTexture() {
    return PlainTexture(ProcessState<SharedTextures>().White, "White", {255, 255, 255, 255});
}

Ref<Texture2D> Texture2D::BlackTexture() {
    return PlainTexture(ProcessState<SharedTextures>().Black, "Black", {0, 0, 0, 0});
}

Ref<Texture2D> Texture2D::NormalTexture() {
    return PlainTexture(ProcessState<SharedTextures>().Normal, "Normal", {128, 128, 255, 255});
}

void Texture2D::Reinitialize(int width, int height) {
    Reinitialize(width, height, m_Format, m_HasMipmaps);
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipmaps) {
    RequireSize(width, height);
    m_Width = width;
    m_Height = height;
    m_Format = format;
    m_HasMipmaps = mipmaps;
    m_File.clear();
    m_Shown = {};
    m_Pixels.assign(PixelCount() * StoredPixelSize(), 0);
    // RGB24 is stored with four bytes a pixel too, and its alpha must be 255, which the zero fill
    // is not. Write sets it.
    if (format == TextureFormat::RGB24) {
        for (size_t index = 0; index < PixelCount(); ++index) {
            Write(index, {});
        }
    }
    m_Handle.Reset();
}

// Both checks come before the first change, so a refused bitmap leaves the texture as it was.
// m_Format stays, so it has to be a format stored with four bytes a pixel.
void Texture2D::Adopt(Bitmap bitmap) {
    RequireSize(bitmap.Width, bitmap.Height);
    RequireEnough(bitmap.Bytes.size(), static_cast<size_t>(bitmap.Width) * bitmap.Height * 4);
    m_Width = bitmap.Width;
    m_Height = bitmap.Height;
    m_Pixels = std::move(bitmap.Bytes);
    m_File.clear();
    m_Shown = {};
    m_Handle.Reset();
}

// Only the size is taken from `decoded`. The texture keeps the smaller encoded file, and
// EnsurePixels decodes it again when somebody needs the pixels.
void Texture2D::AdoptFile(std::vector<uint8_t> file, const Bitmap& decoded) {
    m_Width = decoded.Width;
    m_Height = decoded.Height;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<uint8_t>().swap(m_Pixels);
    m_File = std::move(file);
    m_Shown = {};
    m_Handle.Reset();
}

// Does nothing while m_Pixels is filled. The source stays in place, so BindStorage may drop the
// pixels again after an upload.
void Texture2D::EnsurePixels() const {
    if (m_Pixels.empty() && !m_Shown.empty()) {
        m_Pixels.assign(m_Shown.begin(), m_Shown.end());
    }
    if (m_Pixels.empty() && !m_File.empty()) {
        m_Pixels = Bitmap::Decode(m_File).Bytes;
    }
}

// The pixels are fetched before their sources are dropped, or the picture would be lost. A source
// left in place would make BindStorage throw the edited pixels away after the upload.
void Texture2D::OwnPixels() {
    EnsurePixels();
    m_File.clear();
    m_File.shrink_to_fit();
    m_Shown = {};
}

void Texture2D::ShowPixelsOf(int width, int height, std::span<const uint8_t> pixels, Vector2Int changedRows) {
    RequireSize(width, height);
    if (m_Format != TextureFormat::Alpha8 && m_Format != TextureFormat::RGBA32) {
        throw std::invalid_argument("Only an Alpha8 or RGBA32 texture shows its owner's pixels");
    }
    const size_t pixelSize = StoredPixelSize();
    RequireEnough(pixels.size(), static_cast<size_t>(width) * height * pixelSize);
    // The card's texture has a fixed size, so a new size needs a new one, and then every row
    // counts as changed.
    if (width != m_Width || height != m_Height) {
        m_Width = width;
        m_Height = height;
        m_Handle.Reset();
        changedRows = {0, height};
    }
    m_File.clear();
    std::vector<uint8_t>().swap(m_Pixels);
    // Nothing is copied: the owner must keep this memory alive and in place for as long as the
    // texture shows it.
    m_Shown = pixels.first(PixelCount() * pixelSize);
    changedRows = glm::clamp(changedRows, 0, height);
    if (changedRows.x < changedRows.y) {
        // The new rows are joined with those still waiting: {2, 5} and {8, 10} make {2, 10}. An
        // empty range is {0, 0}, and taking its minimum would wrongly pull the start down to 0.
        const bool hadChanges = m_ChangedRows.x < m_ChangedRows.y;
        m_ChangedRows = {hadChanges ? std::min(m_ChangedRows.x, changedRows.x) : changedRows.x,
                         std::max(m_ChangedRows.y, changedRows.y)};
    }
}

// The index counts pixels row by row from the bottom, and m_Pixels must be filled already. Alpha8
// reads as white with that alpha; the other formats all lie in memory as red, green, blue, alpha.
Color32 Texture2D::Read(size_t index) const {
    if (m_Format == TextureFormat::Alpha8) {
        return {255, 255, 255, m_Pixels[index]};
    }
    const uint8_t* pixel = m_Pixels.data() + index * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture2D::Write(size_t index, Color32 color) {
    if (m_Format == TextureFormat::Alpha8) {
        m_Pixels[index] = color.a;
        return;
    }
    uint8_t* pixel = m_Pixels.data() + index * 4;
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
    pixel[3] = m_Format == TextureFormat::RGB24 ? 255 : color.a;
}

void Texture2D::RequireArea(int x, int y, int width, int height) const {
    // Written as differences because x + width could overflow for large arguments. An empty area
    // passes, even one right at the far edge.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > m_Width - x || height > m_Height - y) {
        throw std::invalid_argument(fmt::format("The area {} x {} at ({}, {}) leaves the texture of {} x {}", width,
                                                height, x, y, m_Width, m_Height));
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    EnsurePixels();
    return Read(static_cast<size_t>(WrapCoordinate(y, m_Height, Wrap())) * m_Width +
                WrapCoordinate(x, m_Width, Wrap()));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at halves, hence the 0.5. In a texture 4 wide, u = 0.5 gives 1.5, an equal
    // mix of pixels 1 and 2; u = 0 gives -0.5, and GetPixel wraps or clamps pixel -1.
    const Vector2 point = Vector2(u, v) * Vector2(Size()) - 0.5f;
    const Vector2Int low(glm::floor(point));
    const Vector2 weight = glm::fract(point);
    return Color::Lerp(Color::Lerp(GetPixel(low.x, low.y), GetPixel(low.x + 1, low.y), weight.x),
                       Color::Lerp(GetPixel(low.x, low.y + 1), GetPixel(low.x + 1, low.y + 1), weight.x), weight.y);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // A pixel outside is ignored without an error, unlike an area outside in SetPixels.
    if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) {
        OwnPixels();
        Write(static_cast<size_t>(y) * m_Width + x, color);
    }
}

std::vector<Color> Texture2D::GetPixels() const {
    return GetPixels(0, 0, m_Width, m_Height);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int width, int height) const {
    RequireArea(x, y, width, height);
    EnsurePixels();
    std::vector<Color> colors;
    colors.reserve(static_cast<size_t>(width) * height);
    // RequireArea has bounded y + height by the texture's height, so the sum cannot overflow. A
    // size_t row makes the index a size_t product as well.
    for (size_t row = y; row < static_cast<size_t>(y + height); ++row) {
        for (int column = x; column < x + width; ++column) {
            colors.push_back(Read(row * m_Width + column));
        }
    }
    return colors;
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    SetPixels(0, 0, m_Width, m_Height, colors);
}

void Texture2D::SetPixels(int x, int y, int width, int height, std::span<const Color> colors) {
    RequireArea(x, y, width, height);
    // Checked before OwnPixels, so a refused call changes nothing. Surplus colours are ignored.
    RequireEnough(colors.size(), static_cast<size_t>(width) * height);
    OwnPixels();
    auto color = colors.begin();
    for (size_t row = y; row < static_cast<size_t>(y + height); ++row) {
        for (int column = x; column < x + width; ++column) {
            Write(row * m_Width + column, *color++);
        }
    }
}

std::vector<Color32> Texture2D::GetPixels32() const {
    EnsurePixels();
    std::vector<Color32> colors(PixelCount());
    for (size_t index = 0; index < colors.size(); ++index) {
        colors[index] = Read(index);
    }
    return colors;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    RequireEnough(colors.size(), PixelCount());
    OwnPixels();
    for (size_t index = 0; index < PixelCount(); ++index) {
        Write(index, colors[index]);
    }
}

std::vector<uint8_t> Texture2D::GetRawTextureData() const {
    EnsurePixels();
    if (m_Format == TextureFormat::Alpha8 || m_Format == TextureFormat::RGBA32) {
        return m_Pixels;
    }
    // These formats differ between memory and raw data: ARGB32 puts alpha first and RGB24 leaves
    // it out, so 2 x 2 pixels of RGB24 give 12 bytes from 16 stored.
    std::vector<uint8_t> bytes(PixelCount() * RawPixelSize());
    uint8_t* raw = bytes.data();
    for (size_t index = 0; index < PixelCount(); ++index) {
        const Color32 color = Read(index);
        if (m_Format == TextureFormat::ARGB32) {
            *raw++ = color.a;
        }
        *raw++ = color.r;
        *raw++ = color.g;
        *raw++ = color.b;
    }
    return bytes;
}

// Callers have made sure that the bytes fit and that the texture owns its pixels. For ARGB32, the
// bytes 255, 10, 20, 30 become red 10, green 20, blue 30 and alpha 255.
void Texture2D::WriteRaw(size_t firstPixel, std::span<const uint8_t> bytes) {
    if (m_Format == TextureFormat::Alpha8 || m_Format == TextureFormat::RGBA32) {
        std::ranges::copy(bytes, m_Pixels.begin() + firstPixel * StoredPixelSize());
        return;
    }
    for (size_t index = 0; index < bytes.size() / RawPixelSize(); ++index) {
        const uint8_t* raw = bytes.data() + index * RawPixelSize();
        Write(firstPixel + index, m_Format == TextureFormat::ARGB32 ? Color32(raw[1], raw[2], raw[3], raw[0])
                                                                    : Color32(raw[0], raw[1], raw[2]));
    }
}

void Texture2D::LoadRawTextureData(std::span<const uint8_t> bytes) {
    RequireEnough(bytes.size(), PixelCount() * RawPixelSize());
    OwnPixels();
    WriteRaw(0, bytes.first(PixelCount() * RawPixelSize()));
}

void Texture2D::UpdateRows(int firstRow, std::span<const uint8_t> bytes) {
    const size_t rowSize = m_Width * RawPixelSize();
    // A last row that is not complete is left out: at 16 bytes a row, 40 bytes update 2 rows.
    const int rows = static_cast<int>(bytes.size() / rowSize);
    RequireArea(0, firstRow, m_Width, rows);
    OwnPixels();
    WriteRaw(static_cast<size_t>(firstRow) * m_Width, bytes.first(rows * rowSize));
    const bool hadChanges = m_ChangedRows.x < m_ChangedRows.y;
    m_ChangedRows = {hadChanges ? std::min(m_ChangedRows.x, firstRow) : firstRow,
                     std::max(m_ChangedRows.y, firstRow + rows)};
}

void Texture2D::ReadPixels(const Rect& source, int x, int y) {
    const Vector2Int from(source.Position());
    // Cut to the room right of x and above y: 100 x 100 pixels put at (90, 0) of a 96 x 96 texture
    // become 6 x 96. A position beyond the edge gives a negative size, which RequireArea refuses.
    const Vector2Int size = glm::min(Vector2Int(source.Size()), Size() - Vector2Int(x, y));
    RequireArea(x, y, size.x, size.y);
    // The sizes can only match with x and y at 0, as negative ones were refused. Alpha8 is left
    // out because the bitmap read has four bytes a pixel and it stores one.
    const bool whole = size == Size() && m_Format != TextureFormat::Alpha8;
    if (whole) {
        // Every pixel is read again: the texture's own ones would only sit beside the read ones until replaced.
        std::vector<uint8_t>().swap(m_Pixels);
    }
    const Ref<RenderTexture> active = RenderTexture::Active();
    Bitmap read;
    try {
        read = active ? active->Read(from.x, from.y, size.x, size.y)
                      : RenderPass::ReadScreen(from.x, from.y, size.x, size.y);
    } catch (...) {
        if (whole) {
            // The old pixels are gone by now, so a failed read leaves zeros, and Read and Write
            // still find a buffer of full size.
            m_Pixels.resize(PixelCount() * StoredPixelSize());
        }
        throw;
    }
    if (whole) {
        // The whole texture: the read pixels become its own, without a second picture beside them.
        m_Pixels = std::move(read.Bytes);
        m_File.clear();
        if (m_Format == TextureFormat::RGB24) {
            for (size_t alpha = 3; alpha < m_Pixels.size(); alpha += 4) {
                m_Pixels[alpha] = 255;
            }
        }
        return;
    }
    // The pixels around the rectangle have to stay, so the present ones are fetched first. A
    // failed read never gets here and leaves them as they were.
    OwnPixels();
    const uint8_t* pixel = read.Bytes.data();
    for (size_t row = y; row < static_cast<size_t>(y + size.y); ++row) {
        for (int column = x; column < x + size.x; ++column, pixel += 4) {
            Write(row * m_Width + column, {pixel[0], pixel[1], pixel[2], pixel[3]});
        }
    }
}

void Texture2D::Apply() {
    // Uploads nothing yet; the next Bind sends all rows.
    m_ChangedRows = {0, m_Height};
}

bool Texture2D::LoadImage(std::span<const uint8_t> file) {
    try {
        // Decoded before anything changes, so a damaged file returns false and leaves the picture
        // alone. Exceptions other than ImageError pass through.
        const Bitmap decoded = Bitmap::Decode(file);
        AdoptFile({file.begin(), file.end()}, decoded);
    } catch (const ImageError&) {
        return false;
    }
    // Decoded pixels have four channels, which Alpha8 and RGB24 cannot keep. ARGB32 may stay,
    // since it differs from RGBA32 only in the order of its raw data.
    if (m_Format != TextureFormat::ARGB32) {
        m_Format = TextureFormat::RGBA32;
    }
    return true;
}

Bitmap Texture2D::ToBitmap() const {
    EnsurePixels();
    if (m_Format != TextureFormat::Alpha8) {
        return {m_Width, m_Height, m_Pixels};
    }
    // Filled with 255 so that only the alpha bytes need writing: the picture is white with the
    // texture's alpha, as Read gives it.
    Bitmap bitmap{m_Width, m_Height, std::vector<uint8_t>(PixelCount() * 4, 255)};
    for (size_t index = 0; index < PixelCount(); ++index) {
        bitmap.Bytes[index * 4 + 3] = m_Pixels[index];
    }
    return bitmap;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    EnsurePixels();
    if (m_Format == TextureFormat::Alpha8) {
        return ToBitmap().EncodePng();
    }
    // Encoded straight from m_Pixels, which spares the copy that ToBitmap would make.
    return Bitmap::EncodePng(m_Pixels, m_Width, m_Height);
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    return ToBitmap().EncodeJpeg(quality);
}

void Texture2D::BindStorage() {
    const bool alphaOnly = m_Format == TextureFormat::Alpha8;
    const GLenum layout = alphaOnly ? GL_RED : GL_RGBA;
    const bool fresh = BindHandle();
    // Pixels are fetched only when an upload follows, so binding an unchanged texture does not
    // decode its file again.
    if ((fresh || m_ChangedRows.x < m_ChangedRows.y) && m_Shown.empty()) {
        EnsurePixels();
    }
    const uint8_t* pixels = m_Shown.empty() ? m_Pixels.data() : m_Shown.data();
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, m_Width, m_Height, 0, layout, GL_UNSIGNED_BYTE,
                     pixels);
        if (alphaOnly) {
            // The card holds the one channel as red; these settings make it sample as white with
            // that value as alpha.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
    } else if (m_ChangedRows.x < m_ChangedRows.y) {
        // Rows {2, 5} of an RGBA32 texture 4 wide are 3 rows that start at byte 4 * 4 * 2 = 32.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_ChangedRows.x, m_Width, m_ChangedRows.y - m_ChangedRows.x, layout,
                        GL_UNSIGNED_BYTE, pixels + StoredPixelSize() * m_Width * m_ChangedRows.x);
    } else {
        return;
    }
    m_ChangedRows = {};
    // Made from the full picture after every upload, even of a few rows, or the smaller levels
    // would show the old one.
    if (m_HasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // Without a file or an owner m_Pixels is the only copy in main memory, so it stays.
    if (!m_File.empty() || !m_Shown.empty()) {
        // The card has them now, and the file or their owner gives them again should anyone read them.
        std::vector<uint8_t>().swap(m_Pixels);
    }
}

}  // namespace Engine
