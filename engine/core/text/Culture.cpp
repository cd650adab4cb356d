/*
 * Finds cultures by language tag, takes their number symbols from ICU, and compares and changes
 * the case of text by their rules. Find loads a culture at its first use and keeps it until the
 * program ends, so references to it can be held freely; Named, ForLanguage and Current build on
 * it. The current culture is one pointer in the process state, and while none is chosen the
 * device's language decides.
 */
#include "engine/core/text/Culture.h"

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Strings.h"

namespace Engine {
namespace {

struct CurrentCulture {
    // Null until SetCurrent is called. Only the address is kept, so a culture that is set must
    // outlive its use; those that Find returns do.
    std::atomic<const Culture*> chosen{nullptr};
};

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

icu::Locale LocaleOf(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    // The status is not looked at; LoadCulture tests the locale itself.
    return name.empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(name, status);
}

std::unique_ptr<Culture> LoadCulture(const std::string& name) {
    icu::Locale locale = LocaleOf(name);
    // A well-formed tag may still name a language that ICU does not know, which shows in the
    // missing three-letter code.
    if (locale.isBogus() || *locale.getISO3Language() == '\0') {
        return nullptr;
    }
    // Numbers are always written in Latin digits, so ask for the symbols that go with those.
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    // A percent format carries the separators and also the text around the number: "%" stands
    // after it in English and before it in Turkish. If a step fails, the format is null, and so is
    // the result of the cast below.
    const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createPercentInstance(locale, status));
    const auto* percent = dynamic_cast<const icu::DecimalFormat*>(format.get());
    if (percent == nullptr) {
        return nullptr;
    }
    const icu::DecimalFormatSymbols& symbols = *percent->getDecimalFormatSymbols();
    icu::UnicodeString prefix;
    icu::UnicodeString suffix;
    return std::make_unique<Culture>(
        name, NumberSymbols{
                  .decimalSeparator = FromIcu(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
                  .groupSeparator = FromIcu(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)),
                  .percentPrefix = FromIcu(percent->getPositivePrefix(prefix)),
                  .percentSuffix = FromIcu(percent->getPositiveSuffix(suffix)),
              });
}

}  // namespace

const Culture& Culture::Invariant() {
    // The empty name makes LocaleOf give ICU's root locale when this culture compares text.
    static const Culture s_Invariant({}, {});
    return s_Invariant;
}

const Culture& Culture::Current() {
    const Culture* chosen = ProcessState<CurrentCulture>().chosen;
    return chosen != nullptr ? *chosen : ForLanguage(Device::Profile().Language);
}

void Culture::SetCurrent(const Culture& culture) {
    ProcessState<CurrentCulture>().chosen = &culture;
}

const Culture* Culture::Find(std::string_view name) {
    if (name.empty()) {
        return &Invariant();
    }
    static std::mutex s_Mutex;
    static std::map<std::string, std::unique_ptr<Culture>, std::less<>> s_Cultures;

    const std::scoped_lock lock(s_Mutex);
    auto found = s_Cultures.find(name);
    if (found == s_Cultures.end()) {
        // A name that cannot be loaded is kept too, as null, so ICU is asked about it only once.
        // The lock is held while loading, so two threads never load the same culture twice.
        found = s_Cultures.emplace(name, LoadCulture(std::string(name))).first;
    }
    return found->second.get();
}

const Culture& Culture::Named(std::string_view name) {
    const Culture* culture = Find(name);
    if (culture == nullptr) {
        throw std::invalid_argument(fmt::format("There is no culture \"{}\"", name));
    }
    return *culture;
}

const Culture& Culture::ForLanguage(SystemLanguage language) {
    return Named(SystemLanguages::CultureName(language));
}

int Culture::Compare(std::string_view a, std::string_view b, bool ignoreCase) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(LocaleOf(m_Name), status));
    if (U_FAILURE(status)) {
        return a.compare(b);
    }
    // At secondary strength "a" equals "A" but not "á"; at tertiary strength case counts as well.
    collator->setStrength(ignoreCase ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
    return collator->compareUTF8(a, b, status);
}

std::string Culture::ToUpper(std::string_view text) const {
    // Turkish pairs "i" with "İ" and "ı" with "I". The replacement must come before the general
    // conversion, which would otherwise make a plain "I" of "i": "izin" first becomes "İzİn", then
    // "İZİN".
    const bool dotsCapitalI = m_Name.starts_with("tr");
    return dotsCapitalI ? Strings::ToUpper(Strings::Replace(text, "i", "İ")) : Strings::ToUpper(text);
}

std::string Culture::ToLower(std::string_view text) const {
    const bool dotsCapitalI = m_Name.starts_with("tr");
    // The same pairs the other way: "I" becomes "ı" before the general conversion can make it "i".
    return dotsCapitalI ? Strings::ToLower(Strings::Replace(text, "I", "ı")) : Strings::ToLower(text);
}

}  // namespace Engine
