/*
 * Finds the phoneme for a piece of lyric by looking for known letter groups in it, the longest
 * groups first. The text is lowercased and stripped, then searched in the three-, two- and
 * one-letter tables of the active language, and the first hit decides. Choosing a language only
 * redirects three pointers to other member tables. A launched note passes its phoneme on to the
 * blend-shape component, and a text without a match leaves that component's current note running.
 */
#include "avatar/lipsync/NoteReader.h"

#include "avatar/lipsync/NoteReaderBlendshapes.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Utf16.h"

namespace Quorvel {
namespace {

const Engine::Registered<NoteReader> c_NoteReaderType;

/// What a lyric's letters leave out before the search.
constexpr std::string_view c_Ignored[] = {" ", "-", "'", "!", "?", "."};

}  // namespace

void NoteReader::Describe(Engine::TypeBuilder<NoteReader>& type) {
    type.Field("noteReaderBlendshapes", &NoteReader::noteReaderBlendshapes);
    type.Field("startClosed", &NoteReader::startClosed);
    type.Field("endClosed", &NoteReader::endClosed);
    type.Method("SendTextsRuntime", &NoteReader::SendTextsRuntime);
}

// The tables keep their rows in order, duplicates included: the first phoneme with a matching option wins.
NoteReader::NoteReader()
    : graphemes3EN{{"A", "ast/cat/par/car/far/ide/igh/ire/one/ine/ime/lie"},
                   {"EH", "ade/hey/bed/air/age/ain"},
                   {"HEU", "ugh/ust/dus/the/mas/uch"},
                   {"OH", "aug/hau/ugh/oun/gos/ouh/rou/iou/ful/toe/oth/ove/oug"},
                   {"U", "hoo/ood/uge/tou/foo/oof/who"},
                   {"I", "ear/eed/hee/ees/ese/hea/ill/uil/ere/ree/ily/eal"}},
      graphemes2EN{
          {"A", "at/an/am/al/ar/as/ag/af/ia/uy"}, {"EH", "ed/ey/en/el/et/er"}, {"HEU", "us/ud/um/un/ug/ur"},
          {"OH", "og/on/ou/oo/ot/os/ow/ro/om"},   {"U", "oo/ou/ue/ut/ew"},     {"I", "it/in/is/ig/ie/ea/ee/ui/wi/eo"}},
      graphemes1EN{{"A", "a/i"}, {"EH", "e"}, {"HEU", "u"}, {"OH", "o"}, {"U", "u"}, {"I", "y"}},
      graphemes3FR{{"A", "ast/par/car/aon/emm/qua"}, {"EH", "est/hey/ain/ein/aim/oin/ell/ais/ait/ell"},
                   {"HEU", "the/fum/uei/oeu"},       {"OH", "eau/aux/aul/aut/ots/aud/ion"},
                   {"U", "une/uge/ume/out/ouh"},     {"I", "ill/uil/dis"}},
      graphemes2FR{{"A", "at/an/am/al/ar/as/ag/aï/en/em/oi/ua"},
                   {"EH", "ed/ey/el/et/ay/ai/ym/yn/im/er/ez/ea"},
                   {"HEU", "eu/œu/re"},
                   {"OH", "ho/au/ot/os/om/um"},
                   {"U", "us/ut/oo/ou/où/oû"},
                   {"I", "it/in/is/ig/ie/ee/il/ci/si"}},
      graphemes1FR{{"A", "a/à/â"},  {"EH", "é/ë/è/ê"}, {"HEU", "œ/e"},
                   {"OH", "o/ô/ö"}, {"U", "u/û/ü"},    {"I", "i/y/ï/î"}},
      graphemes3ES{{"A", "ast/par/car/emm/uan"},
                   {"EH", "hey/ell/que/qué"},
                   {"OH", "ots/ouh/ión"},
                   {"U", "aut/aul"},
                   {"I", "ill/eel/uie"}},
      graphemes2ES{{"A", "há/an/am/al/ay/ar/as/ai/aí/ah/ao/ua/uá"},
                   {"EH", "en/ey/el/et/eh/er/ez/ei/ie/ee"},
                   {"OH", "ho/au/ot/os/om/um/on/oy"},
                   {"U", "us/ut/oo/ou/où/oû/ue"},
                   {"I", "it/in/is/ig/il/ym/im/ui"}},
      graphemes1ES{{"A", "a/á/â"}, {"EH", "é/ë/è/ê/e"}, {"OH", "o/ó/ô/ö"}, {"U", "u/û/ü"}, {"I", "i/y/ï/î/í"}},
      graphemes3DE{{"A", "amb/bad/alt"}, {"EH", "rot/see/ehr/ace"}, {"HEU", "ess/wei/erz/ehr"},
                   {"I", "sie/ich/ist"}, {"O", "ohb/oft/ohr"},      {"U", "unt/url/uhr"}},
      graphemes2DE{{"A", "an/as/at/ah/aa/au/äh/ja"}, {"EH", "eh/ee/er/em/en/ei/ey/ai"}, {"HEU", "eu/er/en/te/öh"},
                   {"I", "in/is/ig/it/ee/ie"},       {"O", "äu/ob/on/ot/os/oh/öh"},     {"U", "um/un/up/us/oo"}},
      graphemes1DE{{"A", "a/ä"}, {"EH", "e"}, {"HEU", "ö/ä"}, {"I", "i/y"}, {"O", "o"}, {"U", "u/ü"}} {
    // Gives the table pointers a target at once, so a search works even before OnEnable has read
    // the app's language. They point to members of this object and own nothing.
    SetLanguage(Language::EN);
}

// Switches all three pointers together, so one search never mixes languages. English is the
// default branch, which also covers Language::EN.
void NoteReader::SetLanguage(Language language) {
    switch (language) {
        case Language::FR:
            graphemes3 = &graphemes3FR;
            graphemes2 = &graphemes2FR;
            graphemes1 = &graphemes1FR;
            break;
        case Language::ES:
            graphemes3 = &graphemes3ES;
            graphemes2 = &graphemes2ES;
            graphemes1 = &graphemes1ES;
            break;
        case Language::DE:
            graphemes3 = &graphemes3DE;
            graphemes2 = &graphemes2DE;
            graphemes1 = &graphemes1DE;
            break;
        default:
            graphemes3 = &graphemes3EN;
            graphemes2 = &graphemes2EN;
            graphemes1 = &graphemes1EN;
            break;
    }
}

void NoteReader::SetLanguage(std::string_view cultureName) {
    // Two letters are enough: "fr-FR" and "FR" both become "fr". An empty or one-letter name
    // matches no code and ends up as English.
    const std::string code = Engine::Strings::ToLower(cultureName.substr(0, 2));
    if (code == "fr") {
        SetLanguage(Language::FR);
    } else if (code == "es") {
        SetLanguage(Language::ES);
    } else if (code == "de") {
        SetLanguage(Language::DE);
    } else {
        SetLanguage(Language::EN);
    }
}

void NoteReader::OnEnable() {
    Engine::Terms::OnLanguageChanged().Subscribe(this, &NoteReader::FollowAppLanguage);
    // The subscription reports later changes only, so the current language is read here as well.
    // This also picks up a change made while the component was disabled, and replaces a language
    // set by hand before.
    FollowAppLanguage();
}

void NoteReader::OnDisable() {
    // Must name the same object and method as the subscription in OnEnable. The tables chosen last
    // stay active while the component is disabled.
    Engine::Terms::OnLanguageChanged().Unsubscribe(this, &NoteReader::FollowAppLanguage);
}

void NoteReader::FollowAppLanguage() {
    SetLanguage(Engine::Terms::CurrentLanguage().Code);
}

void NoteReader::LaunchNoteReader(const std::string& lyrics, float length, bool isBot) {
    if (noteReaderBlendshapes) {
        // Set before the search and whatever its result, because ApplyBlendshapes returns early on
        // "-1" and the note still running then opens the mouth by this flag.
        noteReaderBlendshapes->SetIsBot(isBot);
    }
    currentPhonemeValue = GetPhonemeFromGrapheme(lyrics);
    ApplyBlendshapes(currentPhonemeValue, length, isBot);
}

void NoteReader::SendTextsRuntime(const std::string& text) {
    currentPhonemeValue = GetPhonemeFromGrapheme(text);
}

// Removing spaces joins neighbouring words, so a group can match across the gap: "to us" becomes
// "tous" and matches "tou", which gives "U" in English.
std::string NoteReader::Clean(const std::string& text) {
    std::string cleaned = Engine::Strings::ToLower(text);
    for (const std::string_view ignored : c_Ignored) {
        cleaned = Engine::Strings::Replace(cleaned, ignored, "");
    }
    return cleaned;
}

// Row order in the table outranks position in the word: with the English two-letter table "sugar"
// gives "A" through "ar", although "ug" of the later "HEU" row stands further left. The returned
// pointer refers to the row itself, so it is valid as long as the table is unchanged.
const std::string* NoteReader::Search(const GraphemeTable& table, std::string_view cleaned) {
    for (const auto& [phoneme, options] : table) {
        std::string_view rest = options;
        while (!rest.empty()) {
            const std::size_t slash = rest.find('/');
            // For the last option slash is npos, and substr then takes all that remains.
            const std::string_view option = rest.substr(0, slash);
            // An empty option has to be skipped, since an empty string is found in any text and
            // its row would always win.
            if (!option.empty() && cleaned.find(option) != std::string_view::npos) {
                return &phoneme;
            }
            // The npos case needs its own branch: npos + 1 wraps to 0, rest would stay the same
            // and the loop would not end.
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
    }
    return nullptr;
}

// In English "Night!" is cleaned to "night" and gives "A" at once through "igh". "shy" has no
// match among the longer groups and reaches "y" in the last table, which gives "I".
std::string NoteReader::GetPhonemeFromGrapheme(const std::string& text) const {
    const std::string cleaned = Clean(text);
    if (cleaned.empty()) {
        return std::string(c_NoPhoneme);
    }
    // Letters, not bytes: an accented letter is one.
    const int letters = Engine::Utf16::Length(cleaned);
    // Longest groups first, in step with the loop below: index 0 goes with size 3, index 2 with
    // size 1.
    const GraphemeTable* const tables[] = {graphemes3, graphemes2, graphemes1};
    for (int size = 3, index = 0; size >= 1; --size, ++index) {
        // A text shorter than the groups cannot contain one, so that table is skipped: French "né"
        // starts at size 2, finds nothing there and gets "EH" from "é". The one-letter table is
        // searched for every text that is not empty.
        if (letters < size && size > 1) {
            continue;
        }
        if (const std::string* phoneme = tables[index] ? Search(*tables[index], cleaned) : nullptr) {
            return *phoneme;
        }
    }
    return std::string(c_NoPhoneme);
}

void NoteReader::ApplyBlendshapes(const std::string& phoneme, float length, bool isBot) {
    if (phoneme == c_NoPhoneme || !noteReaderBlendshapes) {
        return;
    }
    // Only a bot's mouth is held closed at the edges of a note; for other singers both flags are
    // passed as false.
    const bool closedStart = isBot && startClosed;
    const bool closedEnd = isBot && endClosed;
    noteReaderBlendshapes->OnPhoenemeFounded(phoneme, length, closedStart, closedEnd);
}

}  // namespace Quorvel
