/*
 * Checks text from its tags to its glyphs: the parser strips tags and keeps a style for each
 * character, the layout breaks, aligns, shrinks, cuts or pages shaped text within a box, and the
 * atlas holds the glyphs' pixels. Layout positions grow to the right and downwards, so text at the
 * bottom right ends at the box's full width and height. Characters are counted after the tags are
 * gone, and cut or paged ones stay in the list, marked as not shown.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr const char* c_Sentence = "The quick brown fox jumps over the lazy dog";

TEST(RichText, RemovesItsTagsAndKeepsEverythingElse) {
    // A tag goes only when its name is known, its value is valid and it is closed; otherwise it
    // stays as text, as <color=nope> does. In "<<b>x</b>>" the outer signs belong to no tag, which
    // leaves "<x>". A sprite holds its place as U+FFFC, and a byte that is not UTF-8 becomes
    // U+FFFD.
    const std::pair<const char*, std::u16string> cases[] = {
        {"<b>a</b><i>b</i><br>c", u"ab\nc"},
        {"1 < 2 > 0", u"1 < 2 > 0"},
        {"<<b>x</b>>", u"<x>"},
        {"<blink>x</blink><color=nope>", u"<blink>x</blink><color=nope>"},
        {"<sprite name=\"mic\"> on<size=nan>", u"\uFFFC on<size=nan>"},
        {"cut <color=#ff", u"cut <color=#ff"},
        {"bad \xff byte", u"bad \uFFFD byte"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_TRUE(RichText::Parse(source, {}).Characters == expected) << source;
    }
    EXPECT_TRUE(RichText::Parse("<b>a", {.RichText = false}).Characters == u"<b>a");
    // Upper case can lengthen the text: six characters become seven here, so positions in the
    // source do not carry over to the parsed text.
    EXPECT_TRUE(RichText::Parse("straße", {.Styles = FontStyles::UpperCase}).Characters == u"STRASSE");
}

TEST(RichText, StylesNestAndMayCloseOutOfOrder) {
    // The bare text is "abcd". Bold ends after a although the colour inside it is still open, and
    // the colour goes on over b.
    const RichText text = RichText::Parse("<b><color=red>a</b>b</color><link=\"x:y\"><size=50%>cd</size></link>", {});
    EXPECT_TRUE(HasStyle(text.StyleAt(0).Styles, FontStyles::Bold));
    EXPECT_FALSE(HasStyle(text.StyleAt(1).Styles, FontStyles::Bold));
    EXPECT_TRUE(text.StyleAt(1).Color.has_value());
    EXPECT_FALSE(text.StyleAt(2).Color.has_value());
    EXPECT_EQ(text.StyleAt(2).SizeFor(40.0f), 20.0f);
    ASSERT_EQ(text.Links.size(), 1u);
    // The link covers c and d, so it starts at 2 in the bare text, not at its place in the source.
    EXPECT_EQ(std::tie(text.Links[0].Id, text.Links[0].First, text.Links[0].Length), std::tuple("x:y", 2, 2));
}

TEST(TextLayout, WrapsAtWordsAndFitsItsOwnPreferredSize) {
    const ShapedText text(c_Sentence, {});
    const Vector2 preferred = TextLayout::Measure(text, {});
    // The measured size must hold the text exactly; a rounding difference between measuring and
    // laying out would wrap the last word.
    EXPECT_EQ(TextLayout(text, {}, preferred).LineCount(), 1);
    EXPECT_FALSE(TextLayout(text, {}, preferred).IsOverflowing());

    const TextLayout narrow(text, {}, {400.0f, 1000.0f});
    EXPECT_EQ(narrow.LineCount(), 3);
    for (int i = 1; i < text.Length(); ++i) {
        // A greater top edge marks the first character of a new line. The sentence is plain ASCII
        // without tags, so the same index fits both the source and the layout.
        if (narrow.Characters()[i].Min.y > narrow.Characters()[i - 1].Min.y) {
            EXPECT_EQ(c_Sentence[i - 1], ' ');
        }
    }
    // With no width at all, each of the four letters takes a line of its own, and the break at the
    // end opens a fifth, empty one.
    EXPECT_EQ(TextLayout(ShapedText("word\n", {}), {}, {0.0f, 0.0f}).LineCount(), 5);
}

TEST(TextLayout, AlignsAndFindsCharacters) {
    const ShapedText text("Sing", {});
    const TextLayout layout(text, {.Alignment = TextAlignment::BottomRight}, {500.0f, 200.0f});
    EXPECT_NEAR(layout.Characters().back().Max.x, 500.0f, 0.01f);
    EXPECT_NEAR(layout.Characters().back().Max.y, 200.0f, 0.01f);
    EXPECT_EQ(layout.CharacterAt({495.0f, 190.0f}), 3);
    // A point beside the text hits no character, but it still has a nearest caret. Four letters
    // have five caret places, 0 to 4, the last one behind the g.
    EXPECT_EQ(layout.CharacterAt({10.0f, 190.0f}), -1);
    EXPECT_EQ(layout.NearestCaret({10.0f, 10.0f}), 0);
    EXPECT_EQ(layout.NearestCaret({600.0f, 190.0f}), 4);
}

TEST(TextLayout, ShrinksCutsOrPagesWhatDoesNotFit) {
    const ShapedText text(c_Sentence, {});
    const Vector2 box(600.0f, 60.0f);

    const TextLayout shrunk(text, {.AutoSize = true, .MinSize = 10.0f}, box);
    EXPECT_FALSE(shrunk.IsOverflowing());
    // Two units more must overflow, which shows that the search stopped near the largest size that
    // fits and not at some smaller one.
    EXPECT_TRUE(TextLayout(text, {.Size = shrunk.FontSize() + 2.0f}, box).IsOverflowing());

    // Without wrapping the one long line is cut at the box's width; with it, the lines that do not
    // fit the height are cut.
    for (const bool wrap : {false, true}) {
        const TextLayout cut(text, {.Wrap = wrap, .Overflow = TextOverflow::Ellipsis}, box);
        EXPECT_LE(cut.Extent().x, box.x);
        EXPECT_FALSE(cut.Characters().back().IsShown);
        EXPECT_EQ(cut.Glyphs().back().Index, TextLayout(ShapedText("…", {}), {}, box).Glyphs().front().Index);
    }

    // A page number past the end shows the last page, here the second of two.
    const TextLayout second(text, {.Overflow = TextOverflow::Page, .Page = 9}, box);
    EXPECT_EQ(second.PageCount(), 2);
    EXPECT_FALSE(second.Characters().front().IsShown);
    EXPECT_TRUE(second.Characters().back().IsShown);
}

TEST(TextLayout, ArabicRunsFromRightToLeftInTheFallbackFont) {
    const TextLayout layout(ShapedText("مرحبا", {}), {}, {500.0f, 100.0f});
    // Characters are listed in reading order, so the first one lies furthest to the right.
    EXPECT_GT(layout.Characters().front().Min.x, layout.Characters().back().Min.x);
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        // Index 0 is the glyph that a font draws for a character it lacks.
        EXPECT_NE(glyph.Index, 0u);
    }
}

TEST(GlyphAtlas, KeepsIconsAndStartsAgainWhenFull) {
    EXPECT_FALSE(Fonts::FindIcon("no_such_icon"));
    const std::optional<uint32_t> icon = Fonts::FindIcon("chevron_right");
    ASSERT_TRUE(icon);

    GlyphAtlas atlas(64);
    const AtlasGlyph first = atlas.Find(Fonts::Icons(), *icon, 48.0f, 0.0f);
    EXPECT_GT(atlas.TakeChangedRows().y, 0);
    // The second request finds the kept glyph and draws nothing, so no rows have changed since
    // they were last taken.
    EXPECT_EQ(atlas.Find(Fonts::Icons(), *icon, 48.0f, 0.0f).Position, first.Position);
    EXPECT_EQ(atlas.TakeChangedRows().y, 0);
    // Every size is a glyph of its own, and these 21 do not fit into 64 by 64 pixels together.
    for (float size = 49.0f; size < 70.0f; ++size) {
        atlas.Find(Fonts::Icons(), *icon, size, 0.0f);
    }
    EXPECT_GT(atlas.Generation(), 0);
}

TEST(GlyphAtlas, GrowsWithItsGlyphsInPlaceBeforeItStartsAgain) {
    const std::optional<uint32_t> icon = Fonts::FindIcon("chevron_right");
    ASSERT_TRUE(icon);
    GlyphAtlas atlas(64, 128);
    const AtlasGlyph first = atlas.Find(Fonts::Icons(), *icon, 40.0f, 0.0f);
    // Reads the place that the glyph got first, with the atlas's present side as the row length,
    // so it finds the same pixels after growth only if they were moved to the wider rows.
    const auto inkOfFirst = [&] {
        int ink = 0;
        for (int y = first.Position.y; y < first.Position.y + first.Size.y; ++y) {
            for (int x = first.Position.x; x < first.Position.x + first.Size.x; ++x) {
                ink += atlas.Pixels()[static_cast<std::size_t>(y) * atlas.Side() + x];
            }
        }
        return ink;
    };
    const int ink = inkOfFirst();
    EXPECT_GT(ink, 0);
    // Clears the changed rows so far, so that the later check sees what growth itself reports.
    atlas.TakeChangedRows();

    float size = 41.0f;
    // The bound on the size ends the loop if the atlas never grows.
    while (atlas.Side() == 64 && size < 300.0f) {
        atlas.Find(Fonts::Icons(), *icon, size++, 0.0f);
    }
    // Growth counts as a new generation too, even though the glyphs keep their pixel positions.
    EXPECT_EQ(atlas.Generation(), 1);
    EXPECT_EQ(atlas.Pixels().size(), 128u * 128u);
    EXPECT_EQ(inkOfFirst(), ink);
    EXPECT_EQ(atlas.Find(Fonts::Icons(), *icon, 40.0f, 0.0f).Position, first.Position);
    // All 128 rows count as changed, since the whole picture has a new size.
    EXPECT_EQ(atlas.TakeChangedRows(), Vector2Int(0, 128));

    // At its largest side the atlas can no longer grow, so the next generation comes from starting
    // again at the same side.
    while (atlas.Generation() == 1 && size < 300.0f) {
        atlas.Find(Fonts::Icons(), *icon, size++, 0.0f);
    }
    EXPECT_EQ(atlas.Side(), 128);
}

}  // namespace
}  // namespace Engine
