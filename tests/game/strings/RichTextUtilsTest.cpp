/*
 * Pins the exact markup produced by the tag helpers, both for wrapping text and for leaving a
 * surrounding tag for a while, and the per-letter colours of the rainbow.
 */
#include "game/strings/RichTextUtils.h"

#include <gtest/gtest.h>

namespace Quorvel {
namespace {

TEST(RichTextUtils, WrapsAndBreaksOutOfTags) {
    EXPECT_EQ(RichTextUtils::Bold("a"), "<b>a</b>");
    EXPECT_EQ(RichTextUtils::Bold(42), "<b>42</b>");
    // NoBold closes the outer tag before its text and reopens it afterwards, so the result stays
    // balanced only inside bold text.
    EXPECT_EQ(RichTextUtils::Bold("x " + RichTextUtils::NoBold("t") + " y"), "<b>x </b>t<b> y</b>");
    EXPECT_EQ(RichTextUtils::NoItalic("t"), "</i>t<i>");
    EXPECT_EQ(RichTextUtils::NoBoldItalic("t"), "</i></b>t<b><i>");
    EXPECT_EQ(RichTextUtils::ColorBoldItalic("t", "red"), "<i><b><color=red>t</color></b></i>");
    EXPECT_EQ(RichTextUtils::NoColorBold("t", "#00FF00"), "</b></color>t<color=#00FF00><b>");
    // Channels are clamped to 0..1 first, 0.5 rounds up to 80, and alpha is left out.
    EXPECT_EQ(RichTextUtils::ColorItalic("t", Engine::Color(1.5f, -1.0f, 0.5f, 0.2f)),
              "<i><color=#FF0080>t</color></i>");
}

TEST(RichTextUtils, RainbowTurnsTheHuePerLetterButNotPerSpace) {
    EXPECT_EQ(RichTextUtils::OMGRAINBOW("abcd"),
              "<color=#FF0000>a</color><color=#80FF00>b</color><color=#00FFFF>c</color><color=#8000FF>d</color>");
    // The hue moves by one third, as the space counts towards the length of 3. Blue therefore
    // turns to red, and the space takes red without moving it on, so b is red too.
    EXPECT_EQ(RichTextUtils::OMGRAINBOW("a b", Engine::Color(0.0f, 0.0f, 1.0f)),
              "<color=#0000FF>a</color><color=#FF0000> </color><color=#FF0000>b</color>");
    EXPECT_EQ(RichTextUtils::OMGRAINBOW(""), "");
}

}  // namespace
}  // namespace Quorvel
