#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object/Event.h"
#include "engine/core/text/SystemLanguage.h"

namespace Engine {

struct TermLanguage {
    std::string_view Name;  // "FRENCH"
    std::string_view Code;  // "fr", its key in the term files
    SystemLanguage System;
};

/// The texts that the screens show, by term, in six languages. They come from all the files content/terms/*.yaml,
/// which are read at the first look-up; docs/terms.md describes them. Main thread only.
namespace Terms {

/// The term files as the build reads them for the app: the same terms, which the app reads much quicker than the
/// files, with a fingerprint of the files that they come from. The build puts it in the generated content's root as
/// "terms.compiled"; the app takes it only while the files are exactly those, and else reads the files. Nothing when
/// a file has a fault, which the app then logs from the files.
std::optional<std::string> Compile();

/// English first.
std::span<const TermLanguage> Languages();
/// By name, in any case, or by code; null when there is none.
const TermLanguage* FindLanguage(std::string_view nameOrCode);

/// At first the device's language if it is one of the six, else English.
const TermLanguage& CurrentLanguage();
/// False, and nothing changes, for a language that is not one of the six.
bool SetCurrentLanguage(std::string_view nameOrCode);
/// Raised after the current language became another.
Event<>& OnLanguageChanged();

/// Nothing for an unknown term. Terms are case-sensitive.
std::optional<std::string> TryTranslate(std::string_view term);
std::optional<std::string> TryTranslate(std::string_view term, const TermLanguage& language);
/// The term itself when it is unknown.
std::string Translate(std::string_view term);
bool Has(std::string_view term);
/// Sorted.
std::vector<std::string> All();

}  // namespace Terms
}  // namespace Engine
