/*
 * Writes a news item into its text widgets; the date goes through a pattern picked by the name of
 * the current edition's culture.
 */
#include "game/onlinedisplays/IndividualNews.h"

#include <map>
#include <string>

#include "engine/core/text/Culture.h"
#include "game/terms/ExtensionMethods.h"

namespace Quorvel {
namespace {

const Engine::Registered<IndividualNews> c_IndividualNewsType("Quorvel.IndividualNews");

/// The short date of each display culture; any other culture writes the month first.
std::string ShortDatePattern(const std::string& culture) {
    // Built once, on the first call, and then shared by all items.
    static const std::map<std::string, std::string> c_Patterns{
        {"en-GB", "dd/MM/yyyy"}, {"en-US", "M/d/yyyy"},   {"fr-FR", "dd/MM/yyyy"}, {"de-DE", "dd.MM.yyyy"},
        {"it-IT", "dd/MM/yyyy"}, {"es-ES", "dd/MM/yyyy"}, {"pl-PL", "dd.MM.yyyy"},
    };
    const auto found = c_Patterns.find(culture);
    return found != c_Patterns.end() ? found->second : "MM/dd/yyyy";
}

void WriteNews(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    // An unset widget is skipped, so a layout may leave out a part.
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

void IndividualNews::Describe(Engine::TypeBuilder<IndividualNews>& type) {
    type.Field("Title", &IndividualNews::Title);
    type.Field("Date", &IndividualNews::Date);
    type.Field("Body", &IndividualNews::Body);
}

void IndividualNews::Fill(const TitleNewsItem& news) {
    WriteNews(Title, news.Title);
    const std::string pattern = ShortDatePattern(ExtensionMethods::CultureInfo(GetEdition()).Name());
    // The conversion to local time must come before formatting, because it can change the day:
    // 23:30 UTC is already 01:30 on the next day two hours further east.
    WriteNews(Date, news.Timestamp.ToLocalTime().ToString(pattern));
    WriteNews(Body, news.Body);
}

}  // namespace Quorvel
