/*
 * Opens one font file with two libraries: FreeType gives the metrics and bitmaps, HarfBuzz turns
 * text into positioned glyphs. The glyph indices that `Shape` returns are what `Rasterize` takes,
 * and a pixel size comes in only there. Though const, both methods change state behind `m_Handles`
 * (the shaping buffer, the face's size, transform and glyph slot), so their calls must not
 * overlap.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

struct Font::Handles {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    hb_font_t* Shaper = nullptr;
    hb_buffer_t* Buffer = nullptr;

    // Also runs when the constructor throws, with the HarfBuzz pointers still null, which their
    // destroy functions accept. Closing the FreeType library frees the face with it.
    ~Handles() {
        hb_buffer_destroy(Buffer);
        hb_font_destroy(Shaper);
        FT_Done_FreeType(Library);
    }
};

Font::Font(const std::filesystem::path& file) : m_Handles(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&m_Handles->Library) != 0 ||
        FT_New_Face(m_Handles->Library, file.c_str(), 0, &m_Handles->Face) != 0) {
        throw std::runtime_error(fmt::format("Cannot read the font {}", file.string()));
    }
    m_UnitsPerEm = m_Handles->Face->units_per_EM;
    m_Ascent = m_Handles->Face->ascender / m_UnitsPerEm;
    // FreeType gives the descender as negative below the baseline, hence the sign: -512 of 2048
    // units becomes 0.25.
    m_Descent = -m_Handles->Face->descender / m_UnitsPerEm;

    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    // No scale is set, so HarfBuzz answers in the face's own units, and dividing by `m_UnitsPerEm`
    // gives ems.
    m_Handles->Shaper = hb_font_create(face);
    m_Handles->Buffer = hb_buffer_create();
    // Only gives up this function's references; the shaper keeps the face, and the face keeps the
    // blob.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// Defined here because `Handles` is an incomplete type in the header.
Font::~Font() = default;

bool Font::Has(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Handles->Shaper, codePoint, &glyph);
}

void Font::Shape(std::u16string_view text, int start, int length, bool rightToLeft,
                 std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = m_Handles->Buffer;
    hb_buffer_clear_contents(buffer);
    // Clusters count from the beginning of `text`, not from `start`.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()), start,
                        length);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is unset, such as the script, so the direction set above stays.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_Handles->Shaper, buffer, nullptr, 0);
    if (rightToLeft) {
        // HarfBuzz returns right-to-left runs in visual order. Clusters 2 1 1 0 become 0 1 1 2,
        // with the glyphs inside a cluster kept in their order.
        hb_buffer_reverse_clusters(buffer);
    }

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.Index = infos[i].codepoint,
                          .Cluster = static_cast<int>(infos[i].cluster),
                          .Advance = positions[i].x_advance / m_UnitsPerEm,
                          .Offset = Vector2(positions[i].x_offset, positions[i].y_offset) / m_UnitsPerEm});
    }
}

GlyphBitmap Font::Rasterize(uint32_t glyph, float pixelsPerEm, float shift) const {
    constexpr float c_SubPixels = 64.0f;
    FT_Face face = m_Handles->Face;
    // FreeType counts in 64ths of a pixel, so a shift of 0.25 is 16. The transform stays with the
    // face and is therefore set on every call.
    FT_Vector delta{std::lround(shift * c_SubPixels), 0};
    FT_Set_Transform(face, nullptr, &delta);
    // At 72 dpi a point is one pixel, so the size can be given in pixels.
    if (FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * c_SubPixels), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{.Size = {source.width, source.rows},
                       .Bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    bitmap.Coverage.resize(source.width * source.rows);
    for (unsigned row = 0; row < source.rows; ++row) {
        // Rows lie `pitch` bytes apart, which may exceed the width; copying by row drops the
        // padding.
        std::copy_n(source.buffer + row * source.pitch, source.width, bitmap.Coverage.begin() + row * source.width);
    }
    return bitmap;
}

}  // namespace Engine
