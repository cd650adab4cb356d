#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector.h"

namespace Engine {

/// A glyph as the shaper placed it. Lengths are in ems.
struct ShapedGlyph {
    uint32_t Index = 0;
    int Cluster = 0;  // the first UTF-16 unit that it stands for
    float Advance = 0.0f;
    Vector2 Offset{};  // y up
};

/// The coverage of one glyph, top row first.
struct GlyphBitmap {
    Vector2Int Size{};
    Vector2Int Bearing{};  // of the top left pixel from the pen, y up
    std::vector<uint8_t> Coverage;
};

/// One font file: shapes text and rasterises glyphs. Main thread only.
class Font {
public:
    /// Throws std::runtime_error when the file is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// Above and below the baseline, in ems, both positive.
    float Ascent() const { return m_Ascent; }
    float Descent() const { return m_Descent; }

    bool Has(char32_t codePoint) const;

    /// Appends the glyphs of text[start, start + length) in logical order. The rest of the text is context for joining.
    void Shape(std::u16string_view text, int start, int length, bool rightToLeft,
               std::vector<ShapedGlyph>& glyphs) const;

    /// `shift` moves the outline right by a fraction of a pixel.
    GlyphBitmap Rasterize(uint32_t glyph, float pixelsPerEm, float shift) const;

private:
    struct Handles;

    std::unique_ptr<Handles> m_Handles;
    float m_UnitsPerEm = 1.0f;
    float m_Ascent = 0.0f;
    float m_Descent = 0.0f;
};

}  // namespace Engine
