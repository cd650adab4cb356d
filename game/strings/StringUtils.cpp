/*
 * Rewrites and filters text along two paths. Work on letters decodes one code point at a time and,
 * for diacritics, looks it up in a table built once from the grouped list below. Removal of
 * spaces, tabs and line breaks compares single bytes instead. Results are new strings, except that
 * TrimEnd changes its argument.
 */
#include "game/strings/StringUtils.h"

#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/core/text/Utf16.h"

namespace Quorvel {

namespace {

// One row of the list. Every UTF-16 unit of the letters counts as a letter of its own, so a
// character above U+FFFF, which takes two units, cannot be listed.
struct Transliteration {
    std::string_view replacement;
    std::u16string_view letters;
};

// Grouped by replacement; the empty replacement removes the letter. Ä loses its diaeresis while Ö and Ü become
// "Oe" and "Ue", and Greek τ gives an upper-case "T", as the names that players typed expect.
constexpr Transliteration c_Transliterations[] = {
    {"A", u"ÀÁÂÃÄÅǺĀĂĄǍΑΆẢẠẦẪẨẬẰẮẴẲẶА"},
    {"a", u"àáâãäåǻāăąǎªαάảạầấẫẩậằắẵẳặа"},
    {"B", u"Б"},
    {"b", u"б"},
    {"C", u"ÇĆĈĊČ"},
    {"c", u"çćĉċč"},
    {"D", u"Д"},
    {"d", u"д"},
    {"Dj", u"ÐĎĐΔ"},
    {"dj", u"ðďđδ"},
    {"E", u"ÈÉÊËĒĔĖĘĚΕΈẼẺẸỀẾỄỂỆЕЭ"},
    {"e", u"èéêëēĕėęěέεẽẻẹềếễểệеэ"},
    {"F", u"Ф"},
    {"f", u"фƒ"},
    {"G", u"ĜĞĠĢΓГҐ"},
    {"g", u"ĝğġģγгґ"},
    {"H", u"ĤĦ"},
    {"h", u"ĥħ"},
    {"I", u"ÌÍÎÏĨĪĬǏĮİΗΉΊΙΪỈỊИЫ"},
    {"i", u"ìíîïĩīĭǐįıηήίιϊỉịиыї"},
    {"J", u"Ĵ"},
    {"j", u"ĵ"},
    {"K", u"ĶΚК"},
    {"k", u"ķκк"},
    {"L", u"ĹĻĽĿŁΛЛ"},
    {"l", u"ĺļľŀłλл"},
    {"M", u"М"},
    {"m", u"мμ"},
    {"N", u"ÑŃŅŇΝН"},
    {"n", u"ñńņňŉνн"},
    {"O", u"ÒÓÔÕŌŎǑŐƠØǾΟΌΩΏỎỌỒỐỖỔỘỜỚỠỞỢО"},
    {"o", u"òóôõōŏǒőơøǿºοόωώỏọồốỗổộờớỡởợо"},
    {"P", u"П"},
    {"p", u"пπ"},
    {"R", u"ŔŖŘΡР"},
    {"r", u"ŕŗřρр"},
    {"S", u"ŚŜŞȘŠΣС"},
    {"s", u"śŝşșšſσςс"},
    {"T", u"ȚŢŤŦτТ"},
    {"t", u"țţťŧт"},
    {"U", u"ÙÚÛŨŪŬŮŰŲƯǓǕǗǙǛỦỤỪỨỮỬỰУ"},
    {"u", u"ùúûũūŭůűųưǔǖǘǚǜυύϋủụừứữửựу"},
    {"Y", u"ÝŸŶΥΎΫỲỸỶỴЙ"},
    {"y", u"ýÿŷỳỹỷỵй"},
    {"V", u"В"},
    {"v", u"вβ"},
    {"W", u"Ŵ"},
    {"w", u"ŵ"},
    {"Z", u"ŹŻŽΖЗ"},
    {"z", u"źżžζз"},
    {"AE", u"ÆǼ"},
    {"ae", u"æǽ"},
    {"Oe", u"Ö"},
    {"oe", u"öœ"},
    {"Ue", u"Ü"},
    {"ue", u"ü"},
    {"ss", u"ß"},
    {"IJ", u"Ĳ"},
    {"ij", u"ĳ"},
    {"OE", u"Œ"},
    {"ks", u"ξ"},
    {"ps", u"ψ"},
    {"Yo", u"Ё"},
    {"yo", u"ё"},
    {"Ye", u"Є"},
    {"ye", u"є"},
    {"Yi", u"Ї"},
    {"Zh", u"Ж"},
    {"zh", u"ж"},
    {"Kh", u"Х"},
    {"kh", u"х"},
    {"Ts", u"Ц"},
    {"ts", u"ц"},
    {"Ch", u"Ч"},
    {"ch", u"ч"},
    {"Sh", u"Ш"},
    {"sh", u"ш"},
    {"Shch", u"Щ"},
    {"shch", u"щ"},
    {"Yu", u"Ю"},
    {"yu", u"ю"},
    {"Ya", u"Я"},
    {"ya", u"я"},
    {"", u"ЪъЬь"},
};

using DiacriticTable = std::unordered_map<char16_t, std::string_view>;

const DiacriticTable& Diacritics() {
    // C++ initialises a local static once even when several threads arrive together, and the table
    // is const afterwards, so readers need no lock. The views in it point to string literals,
    // which live as long as the program.
    static const DiacriticTable table = [] {
        DiacriticTable built;
        for (const Transliteration& entry : c_Transliterations) {
            for (char16_t letter : entry.letters) {
                // emplace leaves an existing key alone: if a letter stood in two rows, the earlier
                // row would win.
                built.emplace(letter, entry.replacement);
            }
        }
        return built;
    }();
    return table;
}

// Null alone means that the letter is not listed. A listed letter may have an empty replacement,
// so callers test the pointer and not the text behind it.
const std::string_view* FindDiacritic(char32_t codePoint) {
    // The keys are single UTF-16 units. Without this test the cast would drop the high bits, and
    // U+100C0 would be taken for U+00C0, the letter À.
    if (codePoint > 0xFFFF) {
        return nullptr;
    }
    const DiacriticTable& table = Diacritics();
    const auto found = table.find(static_cast<char16_t>(codePoint));
    return found == table.end() ? nullptr : &found->second;
}

// Decides on whole code points, so a character of several bytes is kept or dropped as one. What is
// kept is encoded anew rather than copied.
template <typename Keep>
std::string KeepCodePoints(std::string_view text, Keep keep) {
    std::string result;
    result.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) {
        const char32_t codePoint = Engine::Utf16::NextCodePoint(text, offset);
        if (keep(codePoint)) {
            Engine::Utf16::AppendCodePoint(result, codePoint);
        }
    }
    return result;
}

// The removed characters must be ASCII. In UTF-8 each byte of a longer sequence is 0x80 or above
// and cannot match them; removing é (C3 A9) this way would also strike the C3 out of è (C3 A8).
std::string RemoveBytes(std::string_view text, std::string_view removed) {
    std::string result;
    result.reserve(text.size());
    for (char unit : text) {
        if (removed.find(unit) == std::string_view::npos) {
            result.push_back(unit);
        }
    }
    return result;
}

}  // namespace

std::string StringUtils::ReplaceDiacritics(std::string_view text) {
    std::string result;
    // A first guess, not a limit: "щ" takes two bytes and becomes the four of "shch", and the
    // string then grows.
    result.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) {
        const char32_t codePoint = Engine::Utf16::NextCodePoint(text, offset);
        if (const std::string_view* replacement = FindDiacritic(codePoint)) {
            // Each letter is replaced without regard to its neighbours, so a word in capitals can
            // come out in mixed case: "ЩИ" gives "ShchI".
            result.append(*replacement);
        } else {
            Engine::Utf16::AppendCodePoint(result, codePoint);
        }
    }
    return result;
}

std::string StringUtils::RemoveDiacritics(std::string_view text) {
    // "Ärger" becomes "rger" here, where ReplaceDiacritics gives "Arger".
    return KeepCodePoints(text, [](char32_t codePoint) { return FindDiacritic(codePoint) == nullptr; });
}

std::string StringUtils::RemoveSpaces(std::string_view text) {
    // Takes out U+0020 alone; tabs, line breaks and no-break spaces stay.
    return RemoveBytes(text, " ");
}

std::string StringUtils::RemoveTabs(std::string_view text) {
    return RemoveBytes(text, "\t");
}

std::string StringUtils::RemoveLineBreaks(std::string_view text) {
    // Nothing takes the place of a break, so the lines run together: "a", a line feed and "b" give
    // "ab".
    return RemoveBytes(text, "\n\r");
}

std::string StringUtils::RemoveSpecials(std::string_view text) {
    // Spaces and punctuation go as well: "a-b 1" gives "ab1".
    return KeepCodePoints(text, [](char32_t codePoint) { return Engine::Unicode::IsLetterOrDigit(codePoint); });
}

std::string StringUtils::Convert(std::string_view srcString, const Engine::Encoding& srcEncoding,
                                 const Engine::Encoding& destEncoding) {
    // The result is text again, not the converted bytes, so characters that both encodings can
    // hold come back unchanged.
    const Engine::Bytes converted =
        Engine::Encoding::Convert(srcEncoding, destEncoding, srcEncoding.GetBytes(srcString));
    return destEncoding.GetString(converted);
}

void StringUtils::TrimEnd(std::string* builder) {
    // The null test comes first because empty() would dereference the pointer.
    if (builder == nullptr || builder->empty()) {
        return;
    }
    *builder = Engine::Strings::TrimEnd(*builder);
}

int StringUtils::DiacriticCount() {
    // Counts distinct letters, not rows, and builds the table if no call has done so yet.
    return static_cast<int>(Diacritics().size());
}

}  // namespace Quorvel
