/*
 * Replaces Arabic letters with the glyphs for their places in a word. ShapeArabic walks the text
 * once in reading order, remembers the letter before and looks past diacritics for the one after,
 * then asks SituationOf and GlyphOf for the glyph, or LamAlef when an alef follows a lam. Glyph
 * codes are computed from Unicode's order of the presentation forms instead of being looked up, so
 * FormCount has to agree with that order for each letter.
 */
#include "framework/localization/ArabicShaping.h"

#include <string_view>

#include "engine/core/text/Unicode.h"

namespace ZADidaz {

namespace {

constexpr char32_t c_Hamza = 0x0621;
constexpr char32_t c_Lam = 0x0644;
constexpr char32_t c_IsolatedHamza = 0xFE80;
constexpr char32_t c_FirstLamAlef = 0xFEF5;
constexpr char32_t c_NoDiacritic = U'⌂';
constexpr std::size_t c_Nowhere = std::u32string_view::npos;

/// In the order of their ligatures, each of which has an isolated and a final form.
constexpr std::u32string_view c_Alefs = U"\u0622\u0623\u0625\u0627";
/// These join the letter before them but not the next one.
constexpr std::u32string_view c_RightJoining =
    U"\u0622\u0623\u0624\u0625\u0627\u0629\u062F\u0630\u0631\u0632\u0648\u0649";
// These count only in LamAlef, for input that already holds presentation forms: the other callers
// test for codes below this range first.
constexpr std::u32string_view c_RightJoiningFinals = U"\uFE86\uFE88\uFE8E\uFE94\uFEAA\uFEAC\uFEAE\uFEB0\uFEEE\uFEF0";

bool IsDiacritic(char32_t character) {
    return (character >= 0x064B && character <= 0x0652) || character == 0x0670;
}

// The punctuation marks lie inside the range and are left out, so that a letter before an Arabic
// comma does not try to join it.
bool IsArabicLetter(char32_t character) {
    const bool isPunctuation = character == 0x060C || character == 0x061B || character == 0x061F;
    return character >= 0x0600 && character <= 0x0683 && !isPunctuation;
}

bool IsNonJoining(char32_t character) {
    return c_RightJoining.find(character) != c_Nowhere || c_RightJoiningFinals.find(character) != c_Nowhere;
}

// Zero means no forms: GlyphOf passes such a code through, and IsolatedForm steps over it without
// leaving a gap.
int FormCount(char32_t letter) {
    if (letter < c_Hamza || letter > 0x064A || (letter >= 0x063B && letter <= 0x0640)) {
        return 0;
    }
    if (letter == c_Hamza) {
        return 1;
    }
    return IsNonJoining(letter) ? 2 : 4;
}

/// Unicode lists the forms letter after letter: isolated, final, and for a letter that joins both ways initial, medial.
char32_t IsolatedForm(char32_t letter) {
    // For 0x0628 the letters before it have 1 + 2 + 2 + 2 + 2 + 4 + 2 = 15 forms, which gives
    // 0xFE80 + 15 = 0xFE8F.
    char32_t form = c_IsolatedHamza;
    for (char32_t before = c_Hamza; before < letter; ++before) {
        form += FormCount(before);
    }
    return form;
}

char32_t GlyphOf(char32_t letter, ECharSituation situation) {
    const bool joinsPrevious = situation == ECharSituation::eMedial || situation == ECharSituation::eFinal;
    switch (FormCount(letter)) {
        case 1:
            return joinsPrevious ? letter : c_IsolatedHamza;
        case 2:
            return joinsPrevious ? IsolatedForm(letter) + 1 : letter;
        case 4:
            // An isolated letter keeps its base code. The rest are offsets: 0x0628 becomes 0xFE90
            // as final, 0xFE91 as initial and 0xFE92 as medial.
            if (situation == ECharSituation::eIsolated) {
                return letter;
            }
            if (situation == ECharSituation::eFinal) {
                return IsolatedForm(letter) + 1;
            }
            return IsolatedForm(letter) + (joinsPrevious ? 3 : 2);
        default:
            return letter;
    }
}

ECharSituation SituationOf(bool joinsPrevious, bool joinsNext) {
    if (joinsNext) {
        return joinsPrevious ? ECharSituation::eMedial : ECharSituation::eInitial;
    }
    return joinsPrevious ? ECharSituation::eFinal : ECharSituation::eIsolated;
}

char32_t LamAlef(char32_t alef, char32_t previous, char32_t following) {
    const bool endsWord = following == 0 || following == U'\n' || following == U' ';
    const bool startsWord = previous == 0 || Engine::Unicode::IsWhiteSpace(previous) || IsNonJoining(previous);
    return c_FirstLamAlef + 2 * static_cast<char32_t>(c_Alefs.find(alef)) + (endsWord || startsWord ? 0 : 1);
}

}  // namespace

ShapedArabic ShapeArabic(std::u32string_view text) {
    // Zero past the end lets the code look ahead without bounds checks, and stops the loop over
    // diacritics.
    const auto at = [&](std::size_t index) { return index < text.size() ? text[index] : U'\0'; };
    const auto nextLetterAfter = [&](std::size_t index) {
        do {
            ++index;
        } while (IsDiacritic(at(index)));
        return index;
    };

    ShapedArabic shaped;
    char32_t previous = 0;
    std::size_t alefInLigature = c_Nowhere;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t character = text[index];
        const bool diacriticFollows = IsDiacritic(at(index + 1));
        if (index == alefInLigature) {
            // The lam's turn wrote the glyph for both. With no previous letter, the next one
            // starts afresh, since an alef does not join onwards.
            previous = 0;
            continue;
        }
        if (IsDiacritic(character)) {
            shaped.FirstDiacritics += character;
            shaped.SecondDiacritics += diacriticFollows ? text[++index] : c_NoDiacritic;
            continue;
        }
        // When a diacritic follows, its own turn fills both lines instead.
        if (!diacriticFollows) {
            shaped.FirstDiacritics += c_NoDiacritic;
            shaped.SecondDiacritics += c_NoDiacritic;
        }

        const std::size_t next = nextLetterAfter(index);
        if (character == c_Lam && c_Alefs.find(at(next)) != c_Nowhere) {
            shaped.Glyphs += LamAlef(at(next), previous, at(nextLetterAfter(next)));
            alefInLigature = next;
        } else {
            // Hamza is not in c_RightJoining, so the glyph written last has to show that it stood
            // alone.
            const bool joinsPrevious =
                IsArabicLetter(previous) && !IsNonJoining(previous) && !shaped.Glyphs.ends_with(c_IsolatedHamza);
            shaped.Glyphs += GlyphOf(character, SituationOf(joinsPrevious, IsArabicLetter(at(next))));
        }
        // Diacritics never get here, so a letter still sees the letter before them.
        previous = character;
    }
    return shaped;
}

}  // namespace ZADidaz
