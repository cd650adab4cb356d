#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object/Event.h"
#include "engine/core/text/SystemLanguage.h"
#include "framework/data/Value.h"
#include "framework/localization/EMissingTextBehaviour.h"
#include "framework/object/QBObject.h"
#include "framework/xml/SmallXmlParser.h"

namespace Engine {
struct GuiStyle;
}

namespace ZADidaz {

/// The current language, and the framework's own texts in it (those of the debug GUI; screens have their terms).
///
/// A table is the XML resource "Localization/<language>", loaded through Misc's asset loader. The first use of the
/// table or the language loads the device's language. Main thread only.
class Localization : public QBObject, private IContentHandler {
public:
    /// Raised after every successful load.
    static Engine::Event<>& OnLoadLanguage();

    /// A language without a table gets the English texts and still becomes the current one. The terms switch to the
    /// language too, or to English when they have none of it. False when English is missing too. A malformed table
    /// raises XmlError, and leaves the entries before the fault and the old language.
    static bool LoadLanguage(const std::string& language);
    static bool LoadLanguage(Engine::SystemLanguage language);
    static std::string GetLanguage();
    static Engine::SystemLanguage GetLanguageAsSystemLanguage();

    /// False for an unknown identifier. Then, and for an empty text, MissingCase decides what the text is.
    static bool GetLocalizedText(const std::string& textId, std::string& text);
    static std::string GetLocalizedText(const std::string& textId);
    static std::string GetLocalizedText(const char* textId) { return GetLocalizedText(std::string(textId)); }
    /// By the value's text form. An unknown identifier is logged and gives the empty text, whatever MissingCase is.
    static std::string GetLocalizedText(const Value& textId);
    static bool Contains(const std::string& textId, bool log = true);

    /// Whether later loads make one blank of a run.
    static bool CleanMultiWhiteSpace();
    static void SetCleanMultiWhiteSpace(bool clean);
    /// Whether Contains may log.
    static bool LogCheckValidity();
    static void SetLogCheckValidity(bool log);
    static EMissingTextBehaviour MissingCase();
    static void SetMissingCase(EMissingTextBehaviour behaviour);

    // Arabic, for a renderer that draws from left to right. Loaded texts are already transformed.
    static bool IsArabic(char32_t character);
    static bool IsArabic(std::string_view text);
    /// The glyphs, and the first and second diacritic of each, in visual order.
    static std::array<std::string, 3> TransformArabicString(std::string_view text, bool addToCharset);
    /// Turns Latin words, numbers and brackets the right way round again, while the language is Arabic.
    static std::string ReverseLatinCharsInArabicString(std::string_view text);

    /// Wraps to a fraction of the screen's width, less CalcSizeMargin, and to `maxCharacters` when that is above 0.
    static std::vector<std::string> FormatArabicString(std::string_view text, const Engine::GuiStyle& style,
                                                       float rectWidth, int maxCharacters);
    static std::string FormatArabicStringAsOneString(std::string_view text, const Engine::GuiStyle& style,
                                                     float rectWidth, int maxCharacters);
    static constexpr float CalcSizeMargin() { return 0.03f; }

    // The characters that a bitmap font needs.
    static const std::set<char16_t>& Chartable();
    /// Adds Latin-1 and the texts of every table. The last language that has one is left as the current one.
    static void UpdateCharset();
    /// Only in the editor.
    static void PushToCharset(const std::vector<std::string>& texts);
    static void PushToCharset(const std::vector<char16_t>& characters);
    /// One "chars=" line of a font generator's settings for each run of consecutive codes.
    static std::vector<std::string> ToCharsetLines(const std::vector<char16_t>& orderedCodes);

private:
    static Localization& Instance();

    bool Load(const std::string& language, bool fallBackToEnglish, bool switchTerms);
    void OnStartElement(const std::string& name, const std::vector<XmlAttribute>& attributes) override;
    void AddToCharset(std::u16string_view characters);

    std::unordered_map<std::string, std::string> m_LocalizedTexts;
    std::string m_Language = "English";
    std::set<char16_t> m_CharTable;
};

}  // namespace ZADidaz
