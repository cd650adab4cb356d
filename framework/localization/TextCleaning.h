#pragma once

#include <string>
#include <string_view>

namespace ZADidaz {

/// Makes a translator's text ready to draw: plain dashes, quotes and dots; real tabs and line breaks for \t, \n and §;
/// no-break spaces where French puts a blank beside a sign; no white space at the ends.
std::string CleanLocalizedText(std::string_view text, bool collapseBlanks);

}  // namespace ZADidaz
