/*
 * Holds the texts of one language by identifier and answers lookups from them. Load finds the
 * table, decodes it and runs the XML parser, which calls back OnStartElement for the entries; then
 * it shapes the texts, switches the terms and raises the event. The settings and the event live
 * beside the instance in the process state, so they can be used without causing the first load.
 * The charset functions gather UTF-16 units from the same tables, and the set only grows, apart
 * from the null character.
 */
#include "framework/localization/Localization.h"

#include <fmt/format.h>

#include <memory>

#include "engine/content/terms/Terms.h"
#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Encoding.h"
#include "engine/core/text/Utf16.h"
#include "framework/files/Reader.h"
#include "framework/localization/TextCleaning.h"
#include "framework/log/QBLog.h"
#include "framework/misc/Misc.h"

namespace ZADidaz {

namespace {

constexpr std::string_view s_MissingKeyString = "Missing TextId ({0})";
constexpr std::string_view s_MissingValueString = "Missing Translation ({0})";

struct LocalizationStatics {
    Engine::Event<> OnLoadLanguage;
    std::shared_ptr<Localization> s_Instance;
    bool s_CleanMultiWhiteSpace = false;
    bool s_LogCheckValidity = true;
    EMissingTextBehaviour s_MissingCase = EMissingTextBehaviour::KeepEmpty;
};

LocalizationStatics& Statics() {
    return Engine::ProcessState<LocalizationStatics>();
}

// An empty name counts as a missing table, so Load can still fall back to English.
Engine::Ref<Engine::TextAsset> LoadTableOf(const std::string& language) {
    return language.empty() ? nullptr : Misc::LoadAsset<Engine::TextAsset>("Localization/" + language);
}

std::string TextInPlaceOf(const std::string& textId, std::string_view format) {
    switch (Localization::MissingCase()) {
        case EMissingTextBehaviour::DisplayKey:
            return textId;
        case EMissingTextBehaviour::DefaultString:
            // The format is a parameter and not a constant, hence fmt::runtime. The identifier
            // "Title" gives "Missing TextId (Title)".
            return fmt::format(fmt::runtime(format), textId);
        default:
            return {};
    }
}

}  // namespace

Localization& Localization::Instance() {
    if (!Statics().s_Instance) {
        // Stored before the load, whose listeners ask for the language.
        const auto instance = std::make_shared<Localization>();
        Statics().s_Instance = instance;
        // Set before the load, so that the device's language is reported even when no table is
        // found. The instance stays stored then, and later calls do not try again.
        instance->m_Language = Engine::SystemLanguages::Name(Engine::Device::Profile().Language);
        // The terms start in the device's language by themselves, and may have been chosen before this first use.
        instance->Load(instance->m_Language, true, false);
    }
    return *Statics().s_Instance;
}

Engine::Event<>& Localization::OnLoadLanguage() {
    return Statics().OnLoadLanguage;
}

// If this is the first use, Instance() loads the device's language first, and listeners may hear
// of two loads.
bool Localization::LoadLanguage(const std::string& language) {
    return Instance().Load(language, true, true);
}

bool Localization::LoadLanguage(Engine::SystemLanguage language) {
    return LoadLanguage(std::string(Engine::SystemLanguages::Name(language)));
}

std::string Localization::GetLanguage() {
    return Instance().m_Language;
}

Engine::SystemLanguage Localization::GetLanguageAsSystemLanguage() {
    return Misc::ParseEnum(GetLanguage(), Engine::SystemLanguage::Unknown);
}

bool Localization::Load(const std::string& language, bool fallBackToEnglish, bool switchTerms) {
    Engine::Ref<Engine::TextAsset> table = LoadTableOf(language);
    if (!table && fallBackToEnglish) {
        table = LoadTableOf("English");
        if (!table) {
            QBLog::Log("Error", "Unable to find: " + language + " neither English");
        }
    }
    if (!table) {
        return false;
    }

    // Cleared only once a table is at hand, so a failed search leaves the old texts and language
    // in place.
    m_LocalizedTexts.clear();
    Reader reader(Engine::Encoding::DecodeDetected(Engine::AsBytes(table->Text())));
    SmallXmlParser::Parse(reader, *this);
    for (auto& [textId, text] : m_LocalizedTexts) {
        // Only the glyph line is kept; the two diacritic lines are dropped. This waits for the end
        // of the parse, so lookups after a load need no shaping.
        text = TransformArabicString(text, false).front();
    }

    m_Language = language;
    // The screens translate through the terms, so they change first and the listeners read the new texts.
    if (switchTerms && !Engine::Terms::SetCurrentLanguage(language)) {
        Engine::Terms::SetCurrentLanguage("ENGLISH");
    }
    OnLoadLanguage().Raise();
    return true;
}

void Localization::OnStartElement(const std::string& name, const std::vector<XmlAttribute>& attributes) {
    if (name != "Text") {
        return;
    }
    // Attributes are read by position and not by name: the identifier must come first and the text
    // second.
    if (attributes.size() < 2) {
        QBLog::Log("Errors", "Some elements were not readable due to a Null pointer");
        return;
    }
    const std::string& textId = attributes[0].Value;
    // The first of two equal identifiers wins, and the later text is only logged. Blanks are
    // treated here, so a change of CleanMultiWhiteSpace shows up at the next load.
    if (!m_LocalizedTexts.emplace(textId, CleanLocalizedText(attributes[1].Value, CleanMultiWhiteSpace())).second) {
        QBLog::Log("Errors", "You have entered the same entry twice: " + textId);
    }
}

bool Localization::GetLocalizedText(const std::string& textId, std::string& text) {
    const auto& texts = Instance().m_LocalizedTexts;
    const auto found = texts.find(textId);
    if (found == texts.end()) {
        text = TextInPlaceOf(textId, s_MissingKeyString);
        return false;
    }
    // The result tells whether the identifier is known, so an empty text gives true even when a
    // replacement is returned.
    text = found->second.empty() ? TextInPlaceOf(textId, s_MissingValueString) : found->second;
    return true;
}

std::string Localization::GetLocalizedText(const std::string& textId) {
    std::string text;
    GetLocalizedText(textId, text);
    return text;
}

std::string Localization::GetLocalizedText(const Value& textId) {
    const std::string key = textId.ToString();
    // Contains does the logging and keeps at() from throwing. A known but empty text comes back
    // empty, without a replacement.
    return Contains(key) ? Instance().m_LocalizedTexts.at(key) : "";
}

bool Localization::Contains(const std::string& textId, bool log) {
    const bool isKnown = Instance().m_LocalizedTexts.contains(textId);
    if (!isKnown && log && LogCheckValidity()) {
        QBLog::Log("Error", "Unknown text ID : " + textId);
    }
    return isKnown;
}

bool Localization::CleanMultiWhiteSpace() {
    return Statics().s_CleanMultiWhiteSpace;
}

void Localization::SetCleanMultiWhiteSpace(bool clean) {
    Statics().s_CleanMultiWhiteSpace = clean;
}

bool Localization::LogCheckValidity() {
    return Statics().s_LogCheckValidity;
}

void Localization::SetLogCheckValidity(bool log) {
    Statics().s_LogCheckValidity = log;
}

EMissingTextBehaviour Localization::MissingCase() {
    return Statics().s_MissingCase;
}

void Localization::SetMissingCase(EMissingTextBehaviour behaviour) {
    Statics().s_MissingCase = behaviour;
}

// This is the live set, so characters added later appear in it too.
const std::set<char16_t>& Localization::Chartable() {
    return Instance().m_CharTable;
}

void Localization::AddToCharset(std::u16string_view characters) {
    m_CharTable.insert(characters.begin(), characters.end());
    // A null character in the input is taken out again, as the Latin-1 loop below also starts at
    // 1.
    m_CharTable.erase(u'\0');
}

void Localization::UpdateCharset() {
    Localization& instance = Instance();
    for (char16_t character = 0x01; character <= 0xFF; ++character) {
        instance.m_CharTable.insert(character);
    }
    for (int index = 0; index < static_cast<int>(Engine::SystemLanguage::Unknown); ++index) {
        const std::string language(Engine::SystemLanguages::Name(static_cast<Engine::SystemLanguage>(index)));
        // Without the English fallback, a language that has no table is skipped instead of adding
        // the English texts again. The terms keep their language, but each successful load
        // replaces the texts and raises OnLoadLanguage.
        if (!instance.Load(language, false, false)) {
            continue;
        }
        for (const auto& [textId, text] : instance.m_LocalizedTexts) {
            instance.AddToCharset(Engine::Utf16::FromUtf8(text));
        }
    }
}

void Localization::PushToCharset(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        // A character above 0xFFFF enters the set as its two surrogate units.
        const std::u16string units = Engine::Utf16::FromUtf8(text);
        PushToCharset(std::vector<char16_t>(units.begin(), units.end()));
    }
}

void Localization::PushToCharset(const std::vector<char16_t>& characters) {
    // Tested before Instance(), so outside the editor a push does not cause the first load.
    if (Engine::Device::Profile().IsEditor) {
        Instance().AddToCharset({characters.data(), characters.size()});
    }
}

// Expects ascending codes without duplicates. 65, 66, 67, 70 gives "chars=65-67" and "chars=70"; a
// repeated code would end the run and start another line.
std::vector<std::string> Localization::ToCharsetLines(const std::vector<char16_t>& orderedCodes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < orderedCodes.size(); ++at) {
        const int first = orderedCodes[at];
        // Moves the outer index to the run's last code, so the for loop goes on with the next run.
        // The sum is an int, so 0xFFFF + 1 does not wrap to 0.
        while (at + 1 < orderedCodes.size() && orderedCodes[at + 1] == orderedCodes[at] + 1) {
            ++at;
        }
        const int last = orderedCodes[at];
        lines.push_back(first == last ? fmt::format("chars={}", first) : fmt::format("chars={}-{}", first, last));
    }
    return lines;
}

}  // namespace ZADidaz
